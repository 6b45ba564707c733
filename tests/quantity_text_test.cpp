#include "solver/quantity_text.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

struct ParseCase {
    const char16_t* text;
    float value;
};

class ParseQuantityCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseQuantityCases, ReadsLeadingDecimal) {
    const float got = ParseQuantity(GetParam().text);
    EXPECT_EQ(got, GetParam().value);
    EXPECT_EQ(std::signbit(got), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseQuantityCases,
    testing::Values(
        // Nothing that reads as a number is unknown.
        ParseCase{u"", 0.0f}, ParseCase{u"abc", 0.0f}, ParseCase{u".", 0.0f}, ParseCase{u"-", 0.0f},
        ParseCase{u"+.e5", 0.0f}, ParseCase{u"- 5", 0.0f}, ParseCase{u"inf", 0.0f},
        ParseCase{u"nan", 0.0f}, ParseCase{u"e5", 0.0f},
        // Blanks are the six ASCII ones only; other spaces and digits of other scripts stop.
        ParseCase{u"   42", 42.0f}, ParseCase{u"\t\n\v\f\r 7", 7.0f}, ParseCase{u"\u00a042", 0.0f},
        ParseCase{u"\uff14\uff12", 0.0f},
        // Signs, and a zero is always +0.
        ParseCase{u"+7", 7.0f}, ParseCase{u"-3", -3.0f}, ParseCase{u"-0", 0.0f},
        ParseCase{u"-0.000", 0.0f}, ParseCase{u"007", 7.0f},
        // Fractions and exponents.
        ParseCase{u"2.5", 2.5f}, ParseCase{u"0.75", 0.75f}, ParseCase{u"3.99999", 3.99999f},
        ParseCase{u".5", 0.5f}, ParseCase{u"5.", 5.0f}, ParseCase{u"12.9", 12.9f},
        ParseCase{u"1e3", 1000.0f}, ParseCase{u"1E+3", 1000.0f}, ParseCase{u"25e-1", 2.5f},
        ParseCase{u"1e", 1.0f}, ParseCase{u"1e+", 1.0f}, ParseCase{u"1e-x", 1.0f},
        ParseCase{u"0.0012e3", 1.2f}, ParseCase{u"00012.50e-1", 1.25f},
        // Whatever follows the number is ignored.
        ParseCase{u"12V", 12.0f}, ParseCase{u"4 ohm", 4.0f}, ParseCase{u"1,5", 1.0f},
        ParseCase{u"0x10", 0.0f}, ParseCase{u"2.5.6", 2.5f},
        ParseCase{u"7\u0000"
                  u"9",
                  7.0f},
        ParseCase{u"3\xd800", 3.0f},
        ParseCase{u"\xdc00"
                  u"3",
                  0.0f},
        // One rounding to the nearest float, ties to even.
        ParseCase{u"16777217", 16777216.0f}, ParseCase{u"16777219", 16777220.0f},
        ParseCase{u"0.1", 0.1f}, ParseCase{u"1.000000059604644775390625", 1.0f},
        ParseCase{
            u"1.000000059604644775390625000000000000000000000000000000000000000000000000000000"
            u"000000000000000000000000000000000000000000000000000000000000000000000000000001",
            1.00000012f},
        ParseCase{u"1.000000178813934326171875", 1.00000024f},
        // The range a field can hold.
        ParseCase{u"2147483647", 2147483648.0f}, ParseCase{u"2147483648", 2147483648.0f},
        ParseCase{u"2147483647.0000001", 2147483648.0f}, ParseCase{u"9999999999", 2147483648.0f},
        ParseCase{u"1e10", 2147483648.0f}, ParseCase{u"-1e400", -2147483648.0f},
        ParseCase{u"1e9223372036854775808", 2147483648.0f}, ParseCase{u"1e-9", 1e-9f},
        ParseCase{u"0.000000001", 1e-9f}, ParseCase{u"-1e-9", -1e-9f},
        ParseCase{u"9.99999999999e-10", 0.0f}, ParseCase{u"-9.9e-10", 0.0f},
        ParseCase{u"1e-2147483649", 0.0f}, ParseCase{u"1e-99999999999999999999999", 0.0f}));

// Electronics notation: SI prefixes after the number, and the resistor code with its letter in
// place of the point. The value is the exact decimal times the prefix, rounded once.
INSTANTIATE_TEST_SUITE_P(
    Notation, ParseQuantityCases,
    testing::Values(
        // Prefix symbols and words after the number.
        ParseCase{u"4.7k", 4700.0f}, ParseCase{u"4.7 k\u03a9", 4700.0f},
        ParseCase{u"10 kohm", 10000.0f}, ParseCase{u"5 Mohm", 5000000.0f},
        ParseCase{u"5 mOhm", 0.005f}, ParseCase{u"220mA", 0.22f}, ParseCase{u"5 ma", 0.005f},
        ParseCase{u"100 microamps", 0.0001f}, ParseCase{u"2 megohms", 2000000.0f},
        ParseCase{u"2 MEG", 2000000.0f}, ParseCase{u"1 Meg", 1000000.0f},
        ParseCase{u"5 MILLIamps", 0.005f}, ParseCase{u"2 nanofarads", 2e-9f},
        ParseCase{u"1 giga", 1e9f}, ParseCase{u"330 \u00b5A", 0.00033f},
        ParseCase{u"330 \u03bcA", 0.00033f}, ParseCase{u"330uA", 0.00033f},
        ParseCase{u"3.3 V", 3.3f}, ParseCase{u"12V", 12.0f}, ParseCase{u"230 volts", 230.0f},
        ParseCase{u"4 ohm", 4.0f}, ParseCase{u"1e3k", 1000000.0f}, ParseCase{u".5k", 500.0f},
        ParseCase{u"1,5", 1.0f}, ParseCase{u"-5 m", -0.005f}, ParseCase{u"7 k\u00a0", 7000.0f},
        ParseCase{u"4.7k7", 4700.0f},
        // Only these separators stand between the number and its prefix.
        ParseCase{u"5\u00a0k", 5000.0f}, ParseCase{u"5\u2009k\u03a9", 5000.0f},
        ParseCase{u"5\u202fmV", 0.005f}, ParseCase{u"5 \t k", 5000.0f}, ParseCase{u"5\nk", 5.0f},
        ParseCase{u"5,k", 5.0f},
        // A symbol followed by a word that is not a unit is no prefix.
        ParseCase{u"5 km", 5.0f}, ParseCase{u"5 kg", 5.0f}, ParseCase{u"4 pounds", 4.0f},
        ParseCase{u"3 mm", 3.0f}, ParseCase{u"4 Kelvin", 4.0f}, ParseCase{u"5 U", 5.0f},
        // The resistor code.
        ParseCase{u"4k7", 4700.0f}, ParseCase{u"47k5", 47500.0f}, ParseCase{u"1M5", 1500000.0f},
        ParseCase{u"2R2", 2.2f}, ParseCase{u"4n7", 4.7e-9f}, ParseCase{u"R47", 0.47f},
        ParseCase{u"r5", 0.5f}, ParseCase{u"-4k7", -4700.0f}, ParseCase{u" +2K2", 2200.0f},
        ParseCase{u"4\u00b57", 4.7e-6f}, ParseCase{u"4\u03bc7", 4.7e-6f},
        ParseCase{u"4u7", 4.7e-6f}, ParseCase{u"0R05", 0.05f}, ParseCase{u"4k7\u03a9", 4700.0f},
        ParseCase{u"4k7k", 4700.0f}, ParseCase{u"4k7e3", 4700.0f}, ParseCase{u"4k7.5", 4700.0f},
        ParseCase{u"4 k7", 4000.0f}, ParseCase{u"k7", 0.0f}, ParseCase{u"R", 0.0f},
        ParseCase{u"R.5", 0.0f}, ParseCase{u"4R", 4.0f}, ParseCase{u"4U7", 4.0f},
        ParseCase{u"0k0", 0.0f}, ParseCase{u"-0R0", 0.0f},
        // The floor and the cap are decided on the exact scaled value.
        ParseCase{u"1n", 1e-9f}, ParseCase{u"1000p", 1e-9f}, ParseCase{u"999p", 0.0f},
        ParseCase{u"-999p", 0.0f}, ParseCase{u"0.999999999n", 0.0f}, ParseCase{u"1 pico", 0.0f},
        ParseCase{u"3G", 2147483648.0f}, ParseCase{u"1 tera", 2147483648.0f},
        ParseCase{u"2.147483647G", 2147483648.0f}, ParseCase{u"-9T9", -2147483648.0f},
        ParseCase{u"1e-3\u00b5", 1e-9f}));

TEST(ParseQuantity, ReadsHugeTextsInFullAndInRange) {
    const std::u16string digits(5000, u'9');
    EXPECT_EQ(ParseQuantity(digits), 2147483648.0f);
    EXPECT_EQ(ParseQuantity(u"-" + digits), -2147483648.0f);
    // Thousands of digits, shifted back into range by the exponent.
    EXPECT_EQ(ParseQuantity(u"1" + std::u16string(5000, u'0') + u"e-5000"), 1.0f);
    EXPECT_EQ(ParseQuantity(u"0." + std::u16string(5000, u'0') + u"5e5000"), 0.5f);
    EXPECT_EQ(ParseQuantity(u"0." + std::u16string(5000, u'0') + u"1"), 0.0f);
    // A deciding digit far past the kept ones still breaks the tie between 1 and its successor.
    const std::u16string tie = u"1.000000059604644775390625";
    EXPECT_EQ(ParseQuantity(tie + std::u16string(5000, u'0')), 1.0f);
    EXPECT_EQ(ParseQuantity(tie + std::u16string(5000, u'0') + u"1"), 1.00000012f);
    // A million blanks before the number, and a million text units after it.
    EXPECT_EQ(ParseQuantity(std::u16string(1000000, u' ') + u"8" + std::u16string(1000000, u'x')),
              8.0f);
}

// Random decimals against the C library's correctly rounded strtof in the "C" locale, which reads
// by a different road and so catches a double rounding or a dropped digit.
TEST(ParseQuantity, MatchesCorrectlyRoundedReferenceOnRandomDecimals) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c, static_cast<locale_t>(0));
    std::mt19937 rng(424242);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> exponent(-8, 8);
    for (int i = 0; i < 20000; ++i) {
        std::string text(1, static_cast<char>('1' + digit(rng) % 9));
        const int n = length(rng);
        const int point = std::uniform_int_distribution<int>(1, n)(rng);
        for (int k = 1; k < n; ++k) {
            if (k == point) {
                text += '.';
            }
            text += static_cast<char>('0' + digit(rng));
        }
        // Keep the magnitude inside [1e-9, 1e9) so the range limits do not apply.
        const int e = exponent(rng) - point + 1;
        text += "e" + std::to_string(e);
        const float expected = strtof_l(text.c_str(), nullptr, c);
        ASSERT_EQ(ParseQuantity(Wide(text)), expected) << text;
    }
    freelocale(c);
}

struct FormatCase {
    float value;
    const char16_t* text;
};

class FormatQuantityCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatQuantityCases, WritesFiveDecimals) {
    EXPECT_EQ(FormatQuantity(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatQuantityCases,
    testing::Values(FormatCase{3.0f, u"3.00000"}, FormatCase{12.5f, u"12.50000"},
                    FormatCase{1.0f / 3.0f, u"0.33333"}, FormatCase{0.0f, u"0.00000"},
                    FormatCase{-12.0f, u"-12.00000"}, FormatCase{-5.0f, u"-5.00000"},
                    FormatCase{4503599627370496.0f, u"4503599627370496.00000"},
                    FormatCase{2147483648.0f, u"2147483648.00000"},
                    // Exact binary value, exact ties: 0.015625 is halfway and goes to even.
                    FormatCase{0.015625f, u"0.01562"}, FormatCase{0.046875f, u"0.04688"},
                    FormatCase{0.1f, u"0.10000"}, FormatCase{1e-9f, u"0.00000"},
                    FormatCase{-1e-6f, u"-0.00000"},
                    FormatCase{4611686018427387904.0f, u"4611686018427387904.00000"},
                    FormatCase{3.4028234663852886e38f,
                               u"340282346638528859811704183484516925440.00000"}));

// Against the standard library's own "%.5f" of the widened value, over floats of every binade,
// the values past every fast path, and halfway cases, which go to the even neighbour.
TEST(FormatQuantity, MatchesTheStandardFixedFormOnRandomFloats) {
    std::vector<float> values = {0.000005f, 0.000015f, 0.000025f, -0.000005f, 4.5e13f,
                                 4.7e13f,   -4.7e13f,  1e30f,     -0.0f};
    std::mt19937 rng(1618033);
    std::uniform_int_distribution<std::uint32_t> pattern;
    while (values.size() < 300000) {
        const float f = std::bit_cast<float>(pattern(rng));
        if (std::isfinite(f)) {
            values.push_back(f);
        }
    }
    for (float v : values) {
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          static_cast<double>(v), std::chars_format::fixed, 5);
        const std::string expected(buffer.data(), result.ptr);
        ASSERT_EQ(FormatQuantity(v), std::u16string(expected.begin(), expected.end())) << expected;
    }
}

TEST(FormatQuantity, ReadsBackAsTheSameValueForWholeNumbers) {
    for (float v : {1.0f, 36.0f, 16777216.0f, 2147483648.0f, -7.0f}) {
        EXPECT_EQ(ParseQuantity(FormatQuantity(v)), v);
    }
}

struct ReadoutCase {
    float value;
    const char16_t* unit;
    const char16_t* text;
};

class FormatEngineeringCases : public testing::TestWithParam<ReadoutCase> {};

TEST_P(FormatEngineeringCases, WritesShortestDigitsWithAPrefix) {
    EXPECT_EQ(FormatEngineering(GetParam().value, GetParam().unit), GetParam().text);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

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
                    // What the solver does not count as known.
                    ReadoutCase{0.0f, u"V", u"unknown"}, ReadoutCase{-0.0f, u"V", u"unknown"},
                    ReadoutCase{-12.0f, u"V", u"unknown"}, ReadoutCase{kNaN, u"V", u"unknown"},
                    ReadoutCase{kInfinity, u"V", u"unknown"},
                    ReadoutCase{-kInfinity, u"V", u"unknown"}));

// Every value a field can hold reads back from its readout as itself, in each unit. Bit patterns
// drawn evenly cover every binade, and the ends of the range are taken as they are.
TEST(FormatEngineering, ReadsBackAsTheSameValueForEveryFieldValue) {
    const float smallest = ParseQuantity(u"1e-9");
    const float largest = ParseQuantity(u"2147483647");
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
            const std::u16string readout = FormatEngineering(value, unit);
            ASSERT_EQ(ParseQuantity(readout), value) << std::string(readout.begin(), readout.end());
        }
    }
}

}  // namespace
