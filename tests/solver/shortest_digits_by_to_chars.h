// What the writer's shortest digits are checked against: to_chars' shortest form, which the
// writer took them from before it worked them out itself.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>

#include "solver/decimal.h"

// The fewest digits that read back as the float, the nearest of them, trailing zeros dropped.
inline Decimal ShortestDigitsByToChars(float value) {
    std::array<char, 32> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific)
                          .ptr;
    Decimal shortest;
    int count = 0;
    const char* c = buffer.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            shortest.digits = shortest.digits * 10 + static_cast<std::uint32_t>(*c - '0');
            ++count;
        }
    }
    std::from_chars(c + 2, end, shortest.exponent);
    shortest.exponent = (c[1] == '-' ? -shortest.exponent : shortest.exponent) - (count - 1);
    while (shortest.digits % 10 == 0) {
        shortest.digits /= 10;
        ++shortest.exponent;
    }
    return shortest;
}
