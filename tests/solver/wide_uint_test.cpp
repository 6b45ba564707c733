// The exact arithmetic the searches over standard parts compare with: products of two 64-bit
// values, their division, and the digit count.
#include "solver/wide_uint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

TEST(WideUintProduct, IsExactOnEitherSideOfThirtyTwoBits) {
    struct Case {
        std::uint64_t a;
        std::uint64_t b;
        WideUint product;
    };
    constexpr std::uint64_t k32 = std::uint64_t{1} << 32;
    const Case cases[] = {
        {0, 0, {0, 0}},
        {0, UINT64_MAX, {0, 0}},
        {1, 1, {0, 1}},
        // Both within 32 bits, at the top of them.
        {k32 - 1, k32 - 1, {0, 0xFFFFFFFE00000001}},
        // One just past 32 bits: still within 64 bits of product, then past them.
        {k32, k32 - 1, {0, 0xFFFFFFFF00000000}},
        {k32 - 1, k32, {0, 0xFFFFFFFF00000000}},
        {k32, k32, {1, 0}},
        {UINT64_MAX, UINT64_MAX, {0xFFFFFFFFFFFFFFFE, 1}},
        // A pair's numerator in tenths of an ohm times a target's denominator.
        {10000000000000000, 100000000, {0xD3C2, 0x1BCECCEDA1000000}},
        {12345678901234567, 98765, {0x42, 0x197A500D2B81821B}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideUint::Product(c.a, c.b), c.product) << c.a << " x " << c.b;
        EXPECT_EQ(WideUint::Product(c.b, c.a), c.product) << c.b << " x " << c.a;
    }
}

TEST(WideUintProduct, DividesBackExactly) {
    std::mt19937_64 random(28);
    for (int i = 0; i < 100000; ++i) {
        // Quotients below 2^52, as Divide takes them; divisors of every width.
        const std::uint64_t a = random() >> (12 + random() % 52);
        const std::uint64_t b = (random() >> (random() % 64)) | 1;
        const WideUint product = WideUint::Product(a, b);
        const WideQuotient q = Divide(product + (b - 1), b);
        ASSERT_EQ(q.quotient, a) << a << " x " << b;
        ASSERT_EQ(q.remainder, b - 1) << a << " x " << b;
    }
}

TEST(DigitCount, AtEachPowerOfTen) {
    EXPECT_EQ(DigitCount(1), 1);
    EXPECT_EQ(DigitCount(UINT64_MAX), 20);
    for (std::size_t i = 1; i < kPowersOfTen.size(); ++i) {
        EXPECT_EQ(DigitCount(kPowersOfTen[i] - 1), static_cast<int>(i)) << i;
        EXPECT_EQ(DigitCount(kPowersOfTen[i]), static_cast<int>(i) + 1) << i;
    }
}

}  // namespace
