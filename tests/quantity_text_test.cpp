#include "solver/quantity_text.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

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

TEST(FormatQuantity, ReadsBackAsTheSameValueForWholeNumbers) {
    for (float v : {1.0f, 36.0f, 16777216.0f, 2147483648.0f, -7.0f}) {
        EXPECT_EQ(ParseQuantity(FormatQuantity(v)), v);
    }
}

}  // namespace
