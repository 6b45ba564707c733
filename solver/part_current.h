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

// Both at once, from one comparison: the current as CurrentThrough writes it, and whether it is
// more than amps, as DrawsMoreThan tells.
struct PartCurrent {
    Decimal current;
    bool drawsMore = false;
};
// Its two halves, which it is made of where it is called: returned whole, the current and the
// comparison were put together in memory and read back at once, which waits for the writes, and
// that was a quarter of the time of the currents the panel of parts names. CompareCurrent
// compares volts with amps x part: -1, 0 or 1; CurrentDigits gives the current as CurrentThrough
// writes it, told from amps as compared says.
int CompareCurrent(Decimal volts, const StandardValue& part, Decimal amps);
Decimal CurrentDigits(Decimal volts, const StandardValue& part, Decimal amps, int compared);
inline PartCurrent CurrentOf(Decimal volts, const StandardValue& part, Decimal amps) {
    const int compared = CompareCurrent(volts, part, amps);
    return {CurrentDigits(volts, part, amps, compared), compared > 0};
}
