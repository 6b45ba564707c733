// What the writer's digits are checked against: to_chars' shortest form, which the writer took
// its shortest digits from before it worked them out itself, and to_chars with a precision, which
// rounds a float's exact binary value once, as the writer did before it rounded the shortest
// digits to six.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "solver/decimal.h"

// The digits to_chars writes in scientific form, with the precision given or else the shortest,
// as a decimal with trailing zeros dropped.
inline Decimal DigitsByToChars(float value, std::optional<int> precision) {
    std::array<char, 32> buffer;
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const char* end =
        precision ? std::to_chars(first, last, value, std::chars_format::scientific, *precision).ptr
                  : std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    Decimal digits;
    int count = 0;
    const char* c = buffer.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            digits.digits = digits.digits * 10 + static_cast<std::uint32_t>(*c - '0');
            ++count;
        }
    }
    std::from_chars(c + 2, end, digits.exponent);
    digits.exponent = (c[1] == '-' ? -digits.exponent : digits.exponent) - (count - 1);
    while (digits.digits != 0 && digits.digits % 10 == 0) {
        digits.digits /= 10;
        ++digits.exponent;
    }
    return digits;
}

// The fewest digits that read back as the float, the nearest of them, trailing zeros dropped.
inline Decimal ShortestDigitsByToChars(float value) {
    return DigitsByToChars(value, std::nullopt);
}

// The float's exact value rounded once to six significant digits, ties to even, trailing zeros
// dropped.
inline Decimal SixDigitsByToChars(float value) {
    return DigitsByToChars(value, 5);
}
