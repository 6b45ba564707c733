// Conversion between the text of a quantity field and its single-precision value.
#pragma once

#include <string>
#include <string_view>

// Smallest and largest magnitudes a field can hold. Together they keep every product and quotient
// the solver forms finite and normal, so every result can be written back as a plain number.
inline constexpr float kLargestQuantity = 2147483647.0f;  // rounds to 2^31
inline constexpr int kSmallestQuantityExponent = -9;      // magnitudes below 1e-9 read as 0

// Reads the leading decimal number of a field, the way a person reads "12.5 V": blanks, a sign,
// digits with an optional fraction and exponent; anything after that is ignored. Text without a
// number, and magnitudes below 1e-9, read as +0 (unknown). Magnitudes above 2147483647 read as
// 2147483647. The decimal is rounded once to the nearest float, ties to even, however many
// digits it has. Does not depend on the process locale.
float ParseQuantity(std::u16string_view text);

// Writes a value as fixed-point text with exactly five decimals ("%.5f" of the value widened to
// double), with exact digits and ties to even. Does not depend on the process locale.
std::u16string FormatQuantity(float value);
