// The shortest digits of a float: the fewest that read back as it, the nearest of those, as
// to_chars' shortest form gives them. A test of its own checks every float, natively, when
// BREVANT_EXHAUSTIVE is set; this one checks where the method can go wrong.
#include "solver/shortest_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>

#include "digits_by_to_chars.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::uint32_t BitsOf(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

testing::AssertionResult WritesAsToChars(float v) {
    const Decimal expected = ShortestDigitsByToChars(v);
    const Decimal got = ShortestDigitsOf(v);
    if (got.digits == expected.digits && got.exponent == expected.exponent) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << std::hexfloat << v << ": " << got.digits << "e" << got.exponent << ", not "
           << expected.digits << "e" << expected.exponent;
}

struct ShortestCase {
    float value;
    Decimal digits;
};

class ShortestDigitsCases : public testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestDigitsCases, AreTheFewestThatReadBack) {
    const Decimal got = ShortestDigitsOf(GetParam().value);
    EXPECT_EQ(got.digits, GetParam().digits.digits);
    EXPECT_EQ(got.exponent, GetParam().digits.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Floats, ShortestDigitsCases,
    testing::Values(
        // Whole numbers, trailing zeros dropped, and the first power of two past the whole ones.
        ShortestCase{1.0f, {1, 0}}, ShortestCase{12.0f, {12, 0}}, ShortestCase{600.0f, {6, 2}},
        ShortestCase{16777215.0f, {16777215, 0}}, ShortestCase{16777216.0f, {16777216, 0}},
        ShortestCase{1e10f, {1, 10}},
        // Fractions, where the float is not the decimal typed.
        ShortestCase{0.1f, {1, -1}}, ShortestCase{17.2f, {172, -1}},
        ShortestCase{0.0025531915f, {25531915, -10}},
        // The ends of the range, and below the normal floats.
        ShortestCase{std::numeric_limits<float>::max(), {34028235, 31}},
        ShortestCase{std::numeric_limits<float>::min(), {11754944, -45}},
        ShortestCase{std::numeric_limits<float>::denorm_min(), {1, -45}}));

TEST(ShortestDigitsOf, WritesAsToChars) {
    // Every power of two, whose float below is nearer than the one above, and its neighbours.
    for (float p = std::numeric_limits<float>::denorm_min(); p < kInfinity; p *= 2) {
        ASSERT_TRUE(WritesAsToChars(p));
        ASSERT_TRUE(WritesAsToChars(std::nextafter(p, kInfinity)));
        if (const float below = std::nextafter(p, 0.0f); below > 0.0f) {
            ASSERT_TRUE(WritesAsToChars(below));
        }
    }
    // A sample of every binade, and of the whole numbers a float holds, where the short way for
    // them ends.
    for (std::uint32_t b = 1; b < BitsOf(kInfinity); b += 4099) {
        ASSERT_TRUE(WritesAsToChars(std::bit_cast<float>(b)));
    }
    for (std::uint32_t b = BitsOf(1.0f); b < BitsOf(1e8f); b += 257) {
        ASSERT_TRUE(WritesAsToChars(std::bit_cast<float>(b)));
    }
    for (std::uint32_t b = 1; b < BitsOf(std::numeric_limits<float>::min()); b += 1021) {
        ASSERT_TRUE(WritesAsToChars(std::bit_cast<float>(b)));
    }
}

}  // namespace
