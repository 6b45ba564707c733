// Exact arithmetic for the searches over standard parts: an unsigned whole number of 128 bits for
// the products of two or three 64-bit values they compare, its division, and the rounding of a
// fraction to decimal digits. Standard C++ only: the compilers' own 128-bit types are extensions.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "decimal.h"

struct WideUint {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr WideUint() = default;
    constexpr WideUint(std::uint64_t value) : low(value) {}  // NOLINT: widening, as for integers
    constexpr WideUint(std::uint64_t h, std::uint64_t l) : high(h), low(l) {}

    // By value, half by half: compared through references, GCC wrote both halves of a product
    // to memory and read them back at once, which waits for both writes, in every comparison of
    // the search for the best pair of parts.
    friend constexpr bool operator==(WideUint a, WideUint b) {
        return a.high == b.high && a.low == b.low;
    }
    friend constexpr bool operator<(WideUint a, WideUint b) {
        return a.high < b.high || (a.high == b.high && a.low < b.low);
    }
    friend constexpr bool operator>(WideUint a, WideUint b) { return b < a; }
    friend constexpr bool operator<=(WideUint a, WideUint b) { return !(b < a); }
    friend constexpr bool operator>=(WideUint a, WideUint b) { return !(a < b); }

    friend constexpr WideUint operator+(WideUint a, WideUint b) {
        const std::uint64_t low = a.low + b.low;
        return {a.high + b.high + (low < a.low ? 1 : 0), low};
    }
    // For a >= b.
    friend constexpr WideUint operator-(WideUint a, WideUint b) {
        return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
    }
    // The product, where it fits in 128 bits.
    friend constexpr WideUint operator*(WideUint a, std::uint64_t b) {
        const WideUint low = Product(a.low, b);
        return {low.high + a.high * b, low.low};
    }

    // The whole product of two 64-bit values, from their 32-bit halves. Where both fit in 32
    // bits, as most of the searches' values do, one multiplication: that took a fifth off the
    // search for the best pair of parts, whose comparisons are such products.
    static constexpr WideUint Product(std::uint64_t a, std::uint64_t b) {
        if (((a | b) >> 32) == 0) {
            return {0, a * b};
        }
        const std::uint64_t a0 = a & 0xFFFFFFFF;
        const std::uint64_t a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFF;
        const std::uint64_t b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
        return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                (middle << 32) | (p00 & 0xFFFFFFFF)};
    }

    constexpr double ToDouble() const {
        return static_cast<double>(high) * 18446744073709551616.0 + static_cast<double>(low);
    }
};

// The quotient of num by den, rounded down, and what remains; for den > 0 and a quotient below
// 2^52. Where num fits in 64 bits, the processor's own division; else an estimate in double,
// corrected exactly: the estimate is off by a few units at most.
struct WideQuotient {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};
constexpr WideQuotient Divide(WideUint num, std::uint64_t den) {
    if (num.high == 0) {
        return {num.low / den, num.low % den};
    }
    auto q = static_cast<std::uint64_t>(num.ToDouble() / static_cast<double>(den));
    WideUint product = WideUint::Product(q, den);
    while (product > num) {
        --q;
        product = product - den;
    }
    while (num - product >= den) {
        ++q;
        product = product + den;
    }
    return {q, (num - product).low};
}

// 10^0 to 10^19, every power of ten below 2^64.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// How many decimal digits n has, for n > 0: from its bit length, 1233 / 4096 being just above
// log10(2), and one comparison.
constexpr int DigitCount(std::uint64_t n) {
    const int guess = (static_cast<int>(std::bit_width(n)) * 1233) >> 12;
    return guess + (n >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// num / den x 10^exponent rounded to a number of significant digits, 1 to 9, ties to even, with
// trailing zeros dropped; for num and den above 0 and below 10^18. Exactly, in whole numbers.
constexpr Decimal ExactRoundedFraction(std::uint64_t num, std::uint64_t den, int exponent,
                                       int digits) {
    const std::uint64_t low = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
    // q = num x 10^s / den has the digits for the right s; the guess from the digit counts is off
    // by one at most. The power of ten goes to the side where it is whole: num's side, where it
    // fits in 128 bits, or den's, where the product stays below 10^18 times 10.
    int s = digits + DigitCount(den) - DigitCount(num);
    for (;;) {
        WideUint scaled = num;
        std::uint64_t divisor = den;
        if (s > 19) {
            scaled = WideUint::Product(num, kPowersOfTen[19]) *
                     kPowersOfTen[static_cast<std::size_t>(s - 19)];
        } else if (s > 0 && num <= UINT64_MAX / kPowersOfTen[static_cast<std::size_t>(s)]) {
            scaled = num * kPowersOfTen[static_cast<std::size_t>(s)];
        } else if (s > 0) {
            scaled = WideUint::Product(num, kPowersOfTen[static_cast<std::size_t>(s)]);
        } else if (s < 0) {
            divisor *= kPowersOfTen[static_cast<std::size_t>(-s)];
        }
        const WideQuotient q = Divide(scaled, divisor);
        if (q.quotient >= low * 10) {
            --s;
            continue;
        }
        if (q.quotient < low) {
            ++s;
            continue;
        }
        std::uint64_t rounded = q.quotient;
        if (2 * q.remainder > divisor || (2 * q.remainder == divisor && rounded % 2 == 1)) {
            ++rounded;
        }
        Decimal result{static_cast<std::uint32_t>(rounded), exponent - s};
        while (result.digits % 10 == 0) {
            result.digits /= 10;
            ++result.exponent;
        }
        return result;
    }
}

// The same as ExactRoundedFraction, by one 64-bit division and its remainder wherever the scaled
// quotient's operands fit in 64 bits, as they do for every fraction a press rounds; else the
// exact way. Scaled by the power of ten that the digit counts give, the quotient has the digits
// asked for or one more, which is rounded off with the remainder. ExactRoundedFraction's search
// for the scale took a few divisions a call, which were more than half the time of the currents
// the panel of parts names; this is a tenth faster again than rounding in doubles, which needed
// the exact way near every halfway point.
constexpr Decimal RoundedFraction(std::uint64_t num, std::uint64_t den, int exponent, int digits) {
    const int denDigits = DigitCount(den);
    const int s = digits + denDigits - DigitCount(num);
    // num x 10^s < 10^(digits + denDigits); den x 10^-s < 10^(digits of num - digits).
    if (s >= 0 && digits + denDigits > 19) {
        return ExactRoundedFraction(num, den, exponent, digits);
    }
    const std::uint64_t scaled = s >= 0 ? num * kPowersOfTen[static_cast<std::size_t>(s)] : num;
    const std::uint64_t divisor = s >= 0 ? den : den * kPowersOfTen[static_cast<std::size_t>(-s)];
    std::uint64_t quotient = scaled / divisor;
    const std::uint64_t remainder = scaled % divisor;
    int e = exponent - s;
    bool up = false;
    if (quotient >= kPowersOfTen[static_cast<std::size_t>(digits)]) {
        const std::uint64_t last = quotient % 10;
        quotient /= 10;
        ++e;
        up = last > 5 || (last == 5 && (remainder != 0 || quotient % 2 == 1));
    } else {
        const std::uint64_t rest = divisor - remainder;
        up = remainder > rest || (remainder == rest && quotient % 2 == 1);
    }
    Decimal result{static_cast<std::uint32_t>(quotient + (up ? 1 : 0)), e};
    while (result.digits % 10 == 0) {
        result.digits /= 10;
        ++result.exponent;
    }
    return result;
}
