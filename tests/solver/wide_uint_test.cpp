// The exact arithmetic the searches over standard parts compare with: products of two 64-bit
// values, their division, and the digit count.
#include "solver/wide_uint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>

namespace {

// A decimal's digits and exponent, for comparing and printing.
std::pair<std::uint32_t, int> Parts(Decimal d) {
    return {d.digits, d.exponent};
}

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

TEST(RoundedFraction, AgreesWithTheExactWayEverywhere) {
    std::mt19937_64 random(26);
    for (int i = 0; i < 300000; ++i) {
        // Whole numbers of every width up to 10^18, on both sides of where one 64-bit division
        // stops holding the scaled quotient.
        const std::uint64_t num = random() % kPowersOfTen[1 + random() % 18] + 1;
        const std::uint64_t den = random() % kPowersOfTen[1 + random() % 18] + 1;
        const int digits = 1 + static_cast<int>(random() % 9);
        const int exponent = static_cast<int>(random() % 21) - 10;
        ASSERT_EQ(Parts(RoundedFraction(num, den, exponent, digits)),
                  Parts(ExactRoundedFraction(num, den, exponent, digits)))
            << num << " / " << den << " to " << digits << " digits";
    }
}

TEST(RoundedFraction, TiesGoToEvenAndTheDigitsCarry) {
    struct Case {
        std::uint64_t num;
        std::uint64_t den;
        int digits;
        Decimal rounded;
    };
    const Case cases[] = {
        {1245, 1000, 3, {124, -2}},    // a tie, to the even digit below
        {1235, 1000, 3, {124, -2}},    // a tie, to the even digit above
        {12451, 10000, 3, {125, -2}},  // just past the tie
        {124999999, 100000000, 3, {125, -2}},
        {99951, 100000, 3, {1, 0}},  // carried into a digit more, its zeros dropped
        {2, 3, 6, {666667, -6}},
        {1, 3, 9, {333333333, -9}},
        {1, 8, 2, {12, -2}},  // 0.125 to 0.12
        {3, 8, 2, {38, -2}},  // 0.375 to 0.38
        {7, 7, 5, {1, 0}},
        {600, 1, 6, {6, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parts(RoundedFraction(c.num, c.den, 0, c.digits)), Parts(c.rounded))
            << c.num << " / " << c.den << " to " << c.digits << " digits";
        EXPECT_EQ(Parts(ExactRoundedFraction(c.num, c.den, 0, c.digits)), Parts(c.rounded))
            << c.num << " / " << c.den << " to " << c.digits << " digits";
    }
}

}  // namespace
