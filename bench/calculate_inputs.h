// The field texts the Calculate benches press with, so that every one of them times the same
// presses.
#pragma once

#include <array>
#include <string>

#include "solver/calculator.h"

// Field texts in the order of kFields: volts, amps, ohms, watts.
using FieldTexts = std::array<std::u16string, kFieldCount>;

// Typical field contents: two typed values and two blanks, in plain and electronics notation.
inline const std::array<FieldTexts, 3> kInputs = {{
    {u"12", u"", u"4k7", u""},
    {u"12.9", u"0.75", u"", u""},
    {u"", u"20 mA", u"", u"240m"},
}};
