// The resistor code, as parts lists and the Ohms field write a resistance: a prefix letter, or R
// for none, in place of the decimal point ("4R7", "4k7", "47k", "1M"), and a whole number of ohms
// as it is ("300"). It has no decimal mark, so it reads the same under the point and the comma.
#pragma once

#include <cstddef>
#include <span>

#include "standard_values.h"

// What WriteResistorCode writes at the most: three digits, a letter and a zero ("R047").
inline constexpr std::size_t kResistorCodeRoom = 5;

// Writes a value of at most three significant digits from 0.01 Ω to below 1000 GΩ into out, which
// holds kResistorCodeRoom characters, with trailing zeros after the letter dropped ("3k", not
// "3k0"), and returns how many; 0 for a value outside that range or with more digits.
std::size_t WriteResistorCode(const StandardValue& value, std::span<char16_t> out);
