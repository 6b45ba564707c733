// The current a resistor of a standard value draws at a voltage, for the safe side of a current
// the user set: whether it draws more, and how much, written so that the digits agree with the
// comparison.
#pragma once

#include "decimal.h"
#include "standard_values.h"

// Whether the part draws more than amps at volts, exactly: volts > amps x part.
bool DrawsMoreThan(Decimal volts, const StandardValue& part, Decimal amps);

// The current volts / part, rounded to three significant digits, ties to even, or to as many
// more, up to six, as it takes to tell it from amps where it is not amps exactly: 20.7 mA for
// 1.7 V through 82 Ω, but 20.04 mA, not 20 mA, beside a current of 20 mA. None where either
// value is none.
Decimal CurrentThrough(Decimal volts, const StandardValue& part, Decimal amps);
