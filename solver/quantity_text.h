// Conversion between the text of a quantity field and its single-precision value.
#pragma once

#include <string>
#include <string_view>

// Smallest and largest magnitudes a field can hold. Together they keep every product and quotient
// the solver forms finite and normal, so every result can be written back as a plain number.
inline constexpr float kLargestQuantity = 2147483647.0f;  // rounds to 2^31
inline constexpr int kSmallestQuantityExponent = -9;      // magnitudes below 1e-9 read as 0

// Reads the leading decimal number of a field the way an electronics person writes it: blanks, a
// sign, digits with an optional fraction and exponent, then an optional SI prefix ("4.7k",
// "220 mA", "2 megohm"); or the resistor code, a prefix letter or R in place of the point
// ("4k7", "R47"). Anything after that is ignored. Text without a number, and magnitudes below
// 1e-9, read as +0 (unknown); magnitudes above 2147483647 read as 2147483647. The exact decimal
// times its prefix is rounded once to the nearest float, ties to even, however many digits it
// has. Takes time linear in the text's length, and does not depend on the process locale.
float ParseQuantity(std::u16string_view text);

// Writes a value as fixed-point text with exactly five decimals ("%.5f" of the value widened to
// double), with exact digits and ties to even. Does not depend on the process locale.
std::u16string FormatQuantity(float value);

// The unit symbols of the four quantities, as their readouts carry them.
inline constexpr std::u16string_view kUnitVolts = u"V";
inline constexpr std::u16string_view kUnitAmps = u"A";
inline constexpr std::u16string_view kUnitOhms = u"\u03a9";
inline constexpr std::u16string_view kUnitWatts = u"W";

// A readout of the exact value for people: the shortest digits that read back as the same float,
// with an SI prefix so that 1 <= mantissa < 1000 ("330 µA", "4.7 kΩ"), and the unit. Outside
// 1e-15 to 1e21 it is the shortest scientific form ("1e-27 W"). Zero, negatives, NaN and
// infinities, which the solver treats as not known, read "unknown". ParseQuantity reads every
// readout of a positive field value back as that value. Does not depend on the process locale.
std::u16string FormatEngineering(float value, std::u16string_view unit);
