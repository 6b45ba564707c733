#include "resistor_code.h"

#include <array>
#include <cstdint>

std::size_t WriteResistorCode(const StandardValue& value, std::span<char16_t> out) {
    if (value.digits == 0 || out.size() < kResistorCodeRoom) {
        return 0;
    }
    // Three digits exactly, d x 10^e with 100 <= d < 1000.
    std::uint32_t digits = value.digits;
    int exponent = value.exponent;
    while (digits >= 1000 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    while (digits < 100) {
        digits *= 10;
        --exponent;
    }
    // The value's decade of ohms, -2 for 0.0x Ω to 11 for 100s of GΩ.
    const int decade = exponent + 2;
    if (digits >= 1000 || decade < -2 || decade > 11) {
        return 0;
    }
    // The letter for the thousands the value is counted in, and how many digits stand before it.
    static constexpr std::array<char16_t, 4> kLetters = {u'R', u'k', u'M', u'G'};
    const int group = decade < 0 ? 0 : decade / 3;
    const int before = decade < 0 ? 0 : decade % 3 + 1;
    const std::array<char16_t, 3> figures = {static_cast<char16_t>(u'0' + digits / 100),
                                             static_cast<char16_t>(u'0' + digits / 10 % 10),
                                             static_cast<char16_t>(u'0' + digits % 10)};
    std::size_t n = 0;
    // Below 1 Ω the code starts with R ("R47"), and below 0.1 Ω a zero follows it ("R047").
    if (decade == -2) {
        out[n++] = u'R';
        out[n++] = u'0';
        out[n++] = figures[0];
        out[n++] = figures[1];
        out[n++] = figures[2];
    } else {
        for (int i = 0; i < before; ++i) {
            out[n++] = figures[static_cast<std::size_t>(i)];
        }
        // The rest after the letter, trailing zeros dropped.
        std::size_t rest = 3;
        while (rest > static_cast<std::size_t>(before) && figures[rest - 1] == u'0') {
            --rest;
        }
        // Whole ohms need no letter: "300", "1".
        if (rest > static_cast<std::size_t>(before) || group > 0) {
            out[n++] = kLetters[static_cast<std::size_t>(group)];
        }
        for (std::size_t i = static_cast<std::size_t>(before); i < rest; ++i) {
            out[n++] = figures[i];
        }
    }
    // Not "R0500" for 0.05 Ω.
    while (decade == -2 && n > 3 && out[n - 1] == u'0') {
        --n;
    }
    return n;
}
