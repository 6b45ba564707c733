// What the writer's six digits are checked against: to_chars with a precision, which rounds a
// float's exact binary value once, as the writer did with it before it worked from the shortest
// digits.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>

#include "solver/decimal.h"

// The float's exact value rounded once to six significant digits, ties to even, trailing zeros
// dropped.
inline Decimal SixDigitsByToChars(float value) {
    std::array<char, 32> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, 5)
                          .ptr;
    Decimal six;
    const char* c = buffer.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            six.digits = six.digits * 10 + static_cast<std::uint32_t>(*c - '0');
        }
    }
    std::from_chars(c + 2, end, six.exponent);
    six.exponent = (c[1] == '-' ? -six.exponent : six.exponent) - 5;
    while (six.digits != 0 && six.digits % 10 == 0) {
        six.digits /= 10;
        ++six.exponent;
    }
    return six;
}
