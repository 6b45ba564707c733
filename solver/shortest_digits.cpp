#include "shortest_digits.h"

#include <array>
#include <bit>
#include <cstdint>

#include "wide_uint.h"

// Raffaello Giulietti's Schubfach method ("The Schubfach way to render doubles", 2020), for
// floats: the float's rounding interval scaled by a power of ten into whole numbers, where at
// most one decimal one digit shorter can lie in it, and else the nearer of the two neighbours of
// the length the scale gives. libstdc++'s std::to_chars took 400 instructions a float, and
// reading its text back 100 more; this takes 80, and took a twelfth off a press, which writes two
// results.

namespace {

constexpr int kSignificandBits = 23;
constexpr int kExponentBias = 127 + kSignificandBits;

// The powers of ten the float range needs, 10^-31 to 10^45, each as the 64-bit g with
// 2^63 <= g < 2^64 and 10^e <= g x 2^r < (g + 1) x 2^r for some r: rounded up.
constexpr int kLowestPower = -31;
constexpr int kHighestPower = 45;

// 5^n, for n up to 45, which fits in 128 bits.
constexpr WideUint PowerOfFive(int n) {
    WideUint p = 1;
    for (int i = 0; i < n; ++i) {
        p = p * 5;
    }
    return p;
}

constexpr int BitLength(WideUint x) {
    return x.high != 0 ? 64 + std::bit_width(x.high) : std::bit_width(x.low);
}

// x shifted by 0 to 63 bits, all the table below needs: a shift past that would not compile.
constexpr WideUint ShiftLeft(WideUint x, int by) {
    if (by == 0) {
        return x;
    }
    return {(x.high << by) | (x.low >> (64 - by)), x.low << by};
}
constexpr WideUint ShiftRight(WideUint x, int by) {
    if (by == 0) {
        return x;
    }
    return {x.high >> by, (x.low >> by) | (x.high << (64 - by))};
}

// floor(log2(10^e)), exactly: 10^e is 5^e 2^e, and for e < 0 not a power of two.
constexpr int FloorLog2OfPowerOfTen(int e) {
    return e >= 0 ? BitLength(PowerOfFive(e)) - 1 + e : -(BitLength(PowerOfFive(-e)) - e);
}

constexpr std::uint64_t PowerOfTenSignificand(int e) {
    const int shift = 63 - FloorLog2OfPowerOfTen(e);  // g = ceil(10^e x 2^shift)
    if (e >= 0) {
        // 5^e x 2^(e + shift), shifted right with what falls off rounding up.
        const WideUint five = PowerOfFive(e);
        const int by = e + shift;
        if (by >= 0) {
            return ShiftLeft(five, by).low;
        }
        const WideUint down = ShiftRight(five, -by);
        const bool rest = !(ShiftLeft(down, -by) == five);
        return down.low + (rest ? 1 : 0);
    }
    // 2^(shift + e) / 5^-e by long division, a bit at a time.
    const WideUint divisor = PowerOfFive(-e);
    const int numeratorBit = shift + e;
    WideUint remainder = 0;
    std::uint64_t quotient = 0;
    for (int bit = numeratorBit; bit >= 0; --bit) {
        remainder = ShiftLeft(remainder, 1) + (bit == numeratorBit ? 1 : 0);
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder = remainder - divisor;
            quotient |= 1;
        }
    }
    return quotient + (remainder == 0 ? 0 : 1);
}

constexpr auto kPowersOfTenSignificands = [] {
    std::array<std::uint64_t, kHighestPower - kLowestPower + 1> table{};
    for (int e = kLowestPower; e <= kHighestPower; ++e) {
        table[static_cast<std::size_t>(e - kLowestPower)] = PowerOfTenSignificand(e);
    }
    return table;
}();

// floor(log2(10^e)) by a multiplication, checked against the exact one for every power used.
constexpr int FloorLog2Pow10(int e) {
    return (e * 1741647) >> 19;
}
constexpr bool Log2Agrees() {
    for (int e = kLowestPower; e <= kHighestPower; ++e) {
        if (FloorLog2Pow10(e) != FloorLog2OfPowerOfTen(e)) {
            return false;
        }
    }
    return true;
}
static_assert(Log2Agrees());
static_assert(kPowersOfTenSignificands[-kLowestPower] == std::uint64_t{1} << 63);

// The top 32 bits of g x cp, a 96-bit product, made odd where any bit below them but the lowest
// 32 is set: rounding to odd keeps whether the scaled value was whole.
std::uint32_t RoundToOdd(std::uint64_t g, std::uint32_t cp) {
    const std::uint64_t low = (g & 0xFFFFFFFF) * cp;
    const std::uint64_t high = (g >> 32) * cp + (low >> 32);
    return static_cast<std::uint32_t>(high >> 32) | ((high & 0xFFFFFFFF) > 1 ? 1 : 0);
}

Decimal WithoutTrailingZeros(std::uint32_t digits, int exponent) {
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return {digits, exponent};
}

}  // namespace

Decimal ShortestDigitsOf(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t fraction = bits & ((1u << kSignificandBits) - 1);
    const auto biased = static_cast<int>(bits >> kSignificandBits);
    std::uint32_t c = fraction;
    int q = 1 - kExponentBias;
    if (biased != 0) {
        c |= 1u << kSignificandBits;
        q = biased - kExponentBias;
        // A whole number below 2^24 is its own shortest form.
        if (q <= 0 && q > -kSignificandBits - 1 && (c & ((1u << -q) - 1)) == 0) {
            return WithoutTrailingZeros(c >> -q, 0);
        }
    }
    const bool even = c % 2 == 0;
    // At a power of two the float below is half as far as the one above.
    const bool lowerCloser = fraction == 0 && biased > 1;
    // The value and its interval's ends, in units of 2^(q - 2).
    const std::uint32_t cbl = 4 * c - 2 + (lowerCloser ? 1 : 0);
    const std::uint32_t cb = 4 * c;
    const std::uint32_t cbr = 4 * c + 2;
    // floor(log10(2^q)), or of 3/4 2^q at a power of two.
    const int k = (q * 1262611 - (lowerCloser ? 524031 : 0)) >> 22;
    const int h = q + FloorLog2Pow10(-k) + 1;
    const std::uint64_t g = kPowersOfTenSignificands[static_cast<std::size_t>(-k - kLowestPower)];
    const std::uint32_t vbl = RoundToOdd(g, cbl << h);
    const std::uint32_t vb = RoundToOdd(g, cb << h);
    const std::uint32_t vbr = RoundToOdd(g, cbr << h);
    // The interval holds its ends where the float's significand is even, as rounding to even
    // then rounds them to it.
    const std::uint32_t lower = vbl + (even ? 0 : 1);
    const std::uint32_t upper = vbr - (even ? 0 : 1);

    const std::uint32_t s = vb / 4;
    if (s >= 10) {
        // One digit fewer: of the two multiples of ten around the value, at most one lies in it.
        const std::uint32_t sp = s / 10;
        const bool belowInside = lower <= 40 * sp;
        const bool aboveInside = 40 * sp + 40 <= upper;
        if (belowInside != aboveInside) {
            return WithoutTrailingZeros(sp + (aboveInside ? 1 : 0), k + 1);
        }
    }
    const bool belowInside = lower <= 4 * s;
    const bool aboveInside = 4 * s + 4 <= upper;
    if (belowInside != aboveInside) {
        return WithoutTrailingZeros(s + (aboveInside ? 1 : 0), k);
    }
    // Both: the nearer, ties to even.
    const std::uint32_t middle = 4 * s + 2;
    const bool up = vb > middle || (vb == middle && s % 2 != 0);
    return WithoutTrailingZeros(s + (up ? 1 : 0), k);
}
