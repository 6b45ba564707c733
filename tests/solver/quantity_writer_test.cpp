// The writer: six significant digits for a field, the shortest digits for a readout, in
// engineering form with an SI prefix or past the prefixes in scientific form, with the user's
// mark; and what it writes reads back.
#include "solver/quantity_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "float_from_chars.h"
#include "digits_by_to_chars.h"
#include "solver/decimal_to_float.h"
#include "solver/fields.h"
#include "solver/number_reader.h"
#include "test_text.h"

namespace {

struct FormatCase {
    float value;
    const char16_t* unit;
    const char16_t* text;
};

class FormatQuantityCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatQuantityCases, WritesSixDigitsWithAPrefix) {
    EXPECT_EQ(FormatQuantity(GetParam().value, GetParam().unit, kPoint), GetParam().text);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Results, FormatQuantityCases,
    testing::Values(
        FormatCase{12.0f, u"V", u"12 V"}, FormatCase{4700.0f, u"\u03a9", u"4.7 k\u03a9"},
        FormatCase{12.0f / 4700.0f, u"A", u"2.55319 mA"},
        FormatCase{0.030638298f, u"W", u"30.6383 mW"}, FormatCase{1.0f / 3.0f, u"A", u"333.333 mA"},
        FormatCase{229.99998f, u"V", u"230 V"}, FormatCase{10.0f / 3.0f, u"V", u"3.33333 V"},
        FormatCase{1.1111112f, u"\u03a9", u"1.11111 \u03a9"},
        FormatCase{2147483648.0f, u"\u03a9", u"2.14748 G\u03a9"},
        FormatCase{100.0f, u"W", u"100 W"}, FormatCase{0.1f, u"A", u"100 mA"},
        // One rounding of the exact binary value, ties to even, and a carry into the next prefix.
        FormatCase{1234565.0f, u"W", u"1.23456 MW"}, FormatCase{1234575.0f, u"W", u"1.23458 MW"},
        FormatCase{999.9996f, u"V", u"1 kV"}, FormatCase{999999.4f, u"V", u"999.999 kV"},
        FormatCase{0.015625f, u"A", u"15.625 mA"},
        // The ends of the prefixes, and past them six-digit scientific as to_chars writes it,
        // trailing zeros dropped as the engineering form drops them; the ends of the range.
        FormatCase{1e-15f, u"W", u"1 fW"}, FormatCase{0x1p62f, u"W", u"4.61169 EW"},
        FormatCase{1e-9f / 2147483648.0f, u"A", u"4.65661e-19 A"},
        FormatCase{5e-19f, u"A", u"5e-19 A"}, FormatCase{1e21f, u"W", u"1e+21 W"},
        FormatCase{4e21f, u"W", u"4e+21 W"}, FormatCase{1.5e-16f, u"V", u"1.5e-16 V"},
        FormatCase{std::numeric_limits<float>::max(), u"W", u"3.40282e+38 W"},
        FormatCase{std::numeric_limits<float>::min(), u"W", u"1.17549e-38 W"},
        // What is not known is never written.
        FormatCase{0.0f, u"V", u""}, FormatCase{-0.0f, u"V", u""}, FormatCase{-12.0f, u"V", u""},
        FormatCase{kNaN, u"V", u""}, FormatCase{kInfinity, u"V", u""}));

// Reading a written result gives the float nearest to the six digits it shows, for every normal
// float, in each unit; where that float is below the normal ones, the reader has no value.
TEST(FormatQuantity, ReadsBackAsTheNearestFloatToItsDigits) {
    const float smallest = std::numeric_limits<float>::min();
    const float largest = std::numeric_limits<float>::max();
    std::vector<float> values = {smallest, std::nextafter(smallest, 1.0f), 1.0f, 999.9996f,
                                 largest};
    std::mt19937 rng(1618033);
    std::uniform_int_distribution<std::uint32_t> pattern(std::bit_cast<std::uint32_t>(smallest),
                                                         std::bit_cast<std::uint32_t>(largest));
    while (values.size() < 200000) {
        values.push_back(std::bit_cast<float>(pattern(rng)));
    }
    for (const char16_t* unit : {u"V", u"A", u"\u03a9", u"W"}) {
        for (float v : values) {
            std::array<char, 32> buffer{};
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                           std::chars_format::scientific, 5)
                                 .ptr;
            float nearest = 0.0f;
            FloatFromChars(buffer.data(), end, nearest);
            if (nearest < smallest) {
                nearest = 0.0f;
            }
            const std::u16string text = FormatQuantity(v, unit, kPoint);
            ASSERT_EQ(ParseQuantity(text, kPoint), nearest) << std::string(buffer.data(), end);
        }
    }
}

// A result's two texts written at once are the texts each writer gives alone, over every binade
// and both ends of the prefixes.
TEST(WriteResult, WritesWhatFormatQuantityAndFormatEngineeringWrite) {
    std::vector<float> values = {1e-15f, 1e-16f, 1e20f, 1e21f,        1e16f,  999999.5f,
                                 0.0f,   -1.0f,  kNaN,  4.65661e-19f, 0x1p62f};
    std::mt19937 rng(2718);
    std::uniform_int_distribution<std::uint32_t> pattern;
    std::uniform_int_distribution<std::uint32_t> sixDigits(100000, 999999);
    std::uniform_int_distribution<int> exponent(-20, 20);
    while (values.size() < 300000) {
        const float f = std::bit_cast<float>(pattern(rng));
        // Short decimals, where the two writers share their digits, as often as long ones, and
        // floats nearest to a halfway point between two six-digit decimals, where a rounding of
        // rounded digits would go astray.
        switch (values.size() % 3) {
            case 0:
                values.push_back(f);
                break;
            case 1:
                values.push_back(ParseQuantity(FormatQuantity(std::fabs(f), u"", kPoint), kPoint));
                break;
            default:
                values.push_back(ParseQuantity(
                    Wide(std::to_string(sixDigits(rng)) + "5e" + std::to_string(exponent(rng))),
                    kPoint));
                break;
        }
    }
    for (float v : values) {
        std::array<char16_t, kWrittenRoom + 1> text;
        std::array<char16_t, kWrittenRoom + 1> readout;
        const WrittenResult written = WriteResult(v, u"W", text, readout, kPoint);
        ASSERT_EQ(std::u16string_view(text.data(), written.textLength),
                  FormatQuantity(v, u"W", kPoint))
            << v;
        ASSERT_EQ(std::u16string_view(readout.data(), written.readoutLength),
                  FormatEngineering(v, u"W", kPoint))
            << v;
        const Decimal six = SixDigitsOf(v);
        ASSERT_TRUE(written.shown.digits == six.digits && written.shown.exponent == six.exponent)
            << v;
    }
}

// Six digits worked out from the shortest ones are the exact value's, rounded once, ties to even,
// as to_chars with a precision rounds it: over a sample of every binade; the floats from 1e5 to
// 1e7, where many floats are halfway points between six-digit decimals themselves; the floats
// nearest to and beside such points across the range, where the shortest digits leave the side
// open; and below the normal range, where the shortest digits say too little. A test of its own
// checks every float, natively, when BREVANT_EXHAUSTIVE is set.
// Each float is checked as it comes, not gathered first: a few million of them would grow the
// WebAssembly build's memory to a size at which node 20 crashes as it exits.
testing::AssertionResult RoundsAsToChars(float v) {
    const Decimal expected = SixDigitsByToChars(v);
    const Decimal six = SixDigitsOf(v);
    if (six.digits == expected.digits && six.exponent == expected.exponent) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << std::hexfloat << v << ": " << six.digits << "e" << six.exponent << ", not "
           << expected.digits << "e" << expected.exponent;
}

TEST(SixDigitsOf, RoundsTheExactValueAsToCharsWithAPrecision) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (float v : {1.953125f, 1234565.0f, 123456.5f, 0.0001220703125f, 1e10f}) {
        ASSERT_TRUE(RoundsAsToChars(v));
    }
    for (std::uint32_t b = 1; b < bits(kInfinity); b += 4093) {
        ASSERT_TRUE(RoundsAsToChars(std::bit_cast<float>(b)));
    }
    for (std::uint32_t b = bits(1e5f); b < bits(1e7f); b += 61) {
        ASSERT_TRUE(RoundsAsToChars(std::bit_cast<float>(b)));
    }
    for (std::uint32_t b = 1; b < bits(std::numeric_limits<float>::min()); b += 7) {
        ASSERT_TRUE(RoundsAsToChars(std::bit_cast<float>(b)));
    }
    std::mt19937 rng(1414213);
    std::uniform_int_distribution<std::uint32_t> sixDigits(100000, 999999);
    std::uniform_int_distribution<int> exponent(-51, 32);
    for (int i = 0; i < 100000; ++i) {
        const float nearest = FloatOf(Decimal{sixDigits(rng) * 10 + 5, exponent(rng)});
        if (nearest > 0.0f && nearest < kInfinity) {
            ASSERT_TRUE(RoundsAsToChars(nearest));
            ASSERT_TRUE(RoundsAsToChars(std::nextafter(nearest, kInfinity)));
            if (const float below = std::nextafter(nearest, 0.0f); below > 0.0f) {
                ASSERT_TRUE(RoundsAsToChars(below));
            }
        }
    }
}

struct ReadoutCase {
    float value;
    const char16_t* unit;
    const char16_t* text;
};

class FormatEngineeringCases : public testing::TestWithParam<ReadoutCase> {};

TEST_P(FormatEngineeringCases, WritesShortestDigitsWithAPrefix) {
    EXPECT_EQ(FormatEngineering(GetParam().value, GetParam().unit, kPoint), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Readout, FormatEngineeringCases,
    testing::Values(ReadoutCase{0.00033f, u"A", u"330 \u00b5A"},
                    ReadoutCase{4700.0f, u"\u03a9", u"4.7 k\u03a9"},
                    ReadoutCase{1.0f / 3.0f, u"A", u"333.33334 mA"},
                    ReadoutCase{12.0f / 4700.0f, u"A", u"2.5531915 mA"},
                    ReadoutCase{2147483648.0f, u"\u03a9", u"2.1474836 G\u03a9"},
                    ReadoutCase{1e-9f, u"V", u"1 nV"}, ReadoutCase{12.0f, u"V", u"12 V"},
                    ReadoutCase{100.0f, u"W", u"100 W"}, ReadoutCase{1000.0f, u"W", u"1 kW"},
                    ReadoutCase{999.5f, u"W", u"999.5 W"}, ReadoutCase{0.001f, u"A", u"1 mA"},
                    // The ends of the prefixed range, and past them the shortest scientific form.
                    ReadoutCase{1e-15f, u"W", u"1 fW"}, ReadoutCase{1e20f, u"W", u"100 EW"},
                    ReadoutCase{9.99e-16f, u"W", u"9.99e-16 W"},
                    ReadoutCase{1e21f, u"W", u"1e+21 W"}, ReadoutCase{1e-27f, u"W", u"1e-27 W"},
                    ReadoutCase{0x1p93f, u"W", u"9.9035203e+27 W"},
                    ReadoutCase{std::numeric_limits<float>::max(), u"W", u"3.4028235e+38 W"},
                    ReadoutCase{std::numeric_limits<float>::denorm_min(), u"W", u"1e-45 W"},
                    // What the solver does not count as known has no readout of its own.
                    ReadoutCase{0.0f, u"V", u""}, ReadoutCase{-0.0f, u"V", u""},
                    ReadoutCase{-12.0f, u"V", u""}, ReadoutCase{kNaN, u"V", u""},
                    ReadoutCase{kInfinity, u"V", u""}, ReadoutCase{-kInfinity, u"V", u""}));

// Every value a field can hold reads back from its readout as itself, in each unit. Bit patterns
// drawn evenly cover every binade, and the ends of the range are taken as they are.
TEST(FormatEngineering, ReadsBackAsTheSameValueForEveryFieldValue) {
    const float smallest = std::numeric_limits<float>::min();
    const float largest = std::numeric_limits<float>::max();
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    std::vector<float> values = {smallest, std::nextafter(smallest, 1.0f), 1.0f,
                                 std::nextafter(largest, 0.0f), largest};
    std::mt19937 rng(271828);
    std::uniform_int_distribution<std::uint32_t> pattern(bits(smallest), bits(largest));
    for (int i = 0; i < 200000; ++i) {
        values.push_back(std::bit_cast<float>(pattern(rng)));
    }
    for (const char16_t* unit : {u"V", u"A", u"\u03a9", u"W"}) {
        for (float value : values) {
            const std::u16string readout = FormatEngineering(value, unit, kPoint);
            ASSERT_EQ(ParseQuantity(readout, kPoint), value) << Printable(readout);
        }
    }
}

// What the program writes reads back under the same mark.
TEST(FormatQuantity, WritesTheUsersMark) {
    EXPECT_EQ(FormatQuantity(12.0f / 1840.0f, kUnitAmps, kComma), u"6,52174 mA");
    EXPECT_EQ(FormatEngineering(std::numeric_limits<float>::max(), kUnitOhms, kComma),
              u"3,4028235e+38 \u03a9");
    EXPECT_EQ(FormatQuantity(4.096f, kUnitVolts, kComma), u"4,096 V");
    EXPECT_EQ(ParseQuantity(u"4,096 V", kComma), 4.096f);
    EXPECT_EQ(FormatQuantity(1e-9f / 2147483648.0f, kUnitAmps, kComma), u"4,65661e-19 A");
    std::array<char16_t, kWrittenRoom + 1> out{};
    EXPECT_EQ(std::u16string_view(out.data(), WriteDecimal({475, 1}, kUnitOhms, out, kComma)),
              u"4,75 k\u03a9");
    EXPECT_EQ(std::u16string_view(out.data(), WriteDecimal({5, -19}, kUnitAmps, out, kComma)),
              u"5e-19 A");
}

}  // namespace
