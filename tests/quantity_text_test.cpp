#include "solver/quantity_text.h"

#include <gtest/gtest.h>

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

#include "solver/float_from_chars.h"
#include "test_text.h"

namespace {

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
        ParseCase{u"12V", 12.0f}, ParseCase{u"4 ohm", 4.0f}, ParseCase{u"0x10", 0.0f},
        ParseCase{u"2.5.6", 2.5f},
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
        ParseCase{u"-5 m", -0.005f}, ParseCase{u"7 k\u00a0", 7000.0f}, ParseCase{u"4.7k7", 4700.0f},
        // Only these separators stand between the number and its prefix.
        ParseCase{u"5\u00a0k", 5000.0f}, ParseCase{u"5\u2009k\u03a9", 5000.0f},
        ParseCase{u"5\u202fmV", 0.005f}, ParseCase{u"5 \t k", 5000.0f}, ParseCase{u"5\nk", 5.0f},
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
        ParseCase{u"1e-3\u00b5", 1e-9f},
        // Femto, peta and exa, which results are written in; E is exa only where no exponent
        // starts.
        ParseCase{u"1000000 fA", 1e-9f}, ParseCase{u"4.65661e-19 A", 0.0f},
        ParseCase{u"1e-6 PW", 1e9f}, ParseCase{u"2 femtoamps", 0.0f}, ParseCase{u"1e-9 peta", 1e6f},
        ParseCase{u"1e-12 exa", 1e6f}, ParseCase{u"1e-15 EV", 1000.0f},
        ParseCase{u"1E5", 100000.0f}, ParseCase{u"1E+2", 100.0f}, ParseCase{u"1 E5", 1.0f},
        ParseCase{u"1E", 2147483648.0f}, ParseCase{u"4E7", 40000000.0f}, ParseCase{u"4f7", 0.0f},
        ParseCase{u"4P7", 2147483648.0f}));

// Numbers as people write them: a decimal comma, digits in groups of three, and unit letters
// that count only where they end their word. Where these rules read a text otherwise than the
// ones before them did, the text is here.
INSTANTIATE_TEST_SUITE_P(
    AsWritten, ParseQuantityCases,
    testing::Values(
        // The comma stands where a point may, and a number has one mark at the most.
        ParseCase{u"1,5", 1.5f}, ParseCase{u",5", 0.5f}, ParseCase{u"5,", 5.0f},
        ParseCase{u"0,47k", 470.0f}, ParseCase{u"4,7 k\u03a9", 4700.0f},
        ParseCase{u"1,5e3", 1500.0f}, ParseCase{u"1,5.3", 1.5f}, ParseCase{u"1.5,3", 1.5f},
        ParseCase{u"1,000", 1.0f}, ParseCase{u"1,500", 1.5f}, ParseCase{u"-2,5", -2.5f},
        ParseCase{u"5,k", 5000.0f}, ParseCase{u",", 0.0f}, ParseCase{u",e5", 0.0f},
        // The resistor code keeps its letter as the only mark.
        ParseCase{u"4k7", 4700.0f}, ParseCase{u"4k7,5", 4700.0f}, ParseCase{u"4,k7", 4000.0f},
        // Groups of three in the whole part, after a first group of one to three digits.
        ParseCase{u"10 000", 10000.0f}, ParseCase{u"2 147 483 647", 2147483648.0f},
        ParseCase{u"4\u202f700", 4700.0f}, ParseCase{u"10\u2009000", 10000.0f},
        ParseCase{u"10\u00a0000", 10000.0f}, ParseCase{u"4 700 \u03a9", 4700.0f},
        ParseCase{u"12 345,5", 12345.5f}, ParseCase{u"12 345.5", 12345.5f},
        ParseCase{u"1 000 000k", 1e9f}, ParseCase{u"-10 000", -10000.0f}, ParseCase{u"0 005", 5.0f},
        ParseCase{u"10 000e-3", 10.0f}, ParseCase{u"1 23", 1.0f}, ParseCase{u"1 2345", 1.0f},
        ParseCase{u"1234 567", 1234.0f}, ParseCase{u"4 k7", 4000.0f}, ParseCase{u"1\t000", 1.0f},
        ParseCase{u"1  000", 1.0f}, ParseCase{u"1,000 000", 1.0f}, ParseCase{u"1.000 000", 1.0f},
        ParseCase{u"1e3 000", 1000.0f}, ParseCase{u"1.000", 1.0f}, ParseCase{u"1 000 0", 1000.0f},
        // A unit letter after a prefix symbol counts when it ends its word, and so does a unit
        // word.
        ParseCase{u"5 ma", 0.005f}, ParseCase{u"5 mA.", 0.005f}, ParseCase{u"10 kw", 10000.0f},
        ParseCase{u"5 kohm", 5000.0f}, ParseCase{u"10 mvolts", 0.01f},
        ParseCase{u"2 mamps", 0.002f}, ParseCase{u"3 kWatt", 3000.0f},
        ParseCase{u"230 mains", 230.0f}, ParseCase{u"5 kangaroos", 5.0f}, ParseCase{u"3 max", 3.0f},
        ParseCase{u"3 Max", 3.0f}, ParseCase{u"5 Gauss", 5.0f}, ParseCase{u"10 pairs", 10.0f},
        ParseCase{u"4.7k", 4700.0f}, ParseCase{u"220m-ish", 0.22f}, ParseCase{u"5 Va", 5.0f}));

// Each way of writing a value reads as the same float as the plain text: a comma for the point,
// digits in groups, and each unit word after a prefix symbol.
TEST(ParseQuantity, ReadsEveryWayOfWritingAValueAlike) {
    std::mt19937 rng(141421);
    std::uniform_int_distribution<std::uint32_t> whole(0, 2147483647);
    std::uniform_int_distribution<int> decimals(0, 4);
    std::uniform_int_distribution<int> digit(0, 9);
    const std::u16string_view separators[] = {u" ", u"\u00a0", u"\u2009", u"\u202f"};
    const std::u16string_view units[] = {u"V",    u"v",     u"volt",   u"volts",   u"A", u"a",
                                         u"amp",  u"amps",  u"ampere", u"amperes", u"W", u"w",
                                         u"watt", u"watts", u"ohm",    u"Ohms"};
    const std::u16string_view prefixes[] = {u"p", u"n", u"u", u"m", u"k", u"M", u"G"};
    for (int i = 0; i < 20000; ++i) {
        const std::u16string digits = Wide(std::to_string(whole(rng) >> (i % 31)));
        std::u16string fraction;
        for (int d = decimals(rng); d > 0; --d) {
            fraction += static_cast<char16_t>(u'0' + digit(rng));
        }
        const std::u16string plain = fraction.empty() ? digits : digits + u"." + fraction;
        const float expected = ParseQuantity(plain);

        const std::u16string comma = fraction.empty() ? digits + u"," : digits + u"," + fraction;
        ASSERT_EQ(ParseQuantity(comma), expected) << Printable(comma);

        std::u16string grouped;
        const std::u16string_view separator = separators[i % std::size(separators)];
        for (std::size_t k = 0; k < digits.size(); ++k) {
            if (k > 0 && (digits.size() - k) % 3 == 0) {
                grouped += separator;
            }
            grouped += digits[k];
        }
        if (!fraction.empty()) {
            grouped += (i % 2 ? u"," : u".") + fraction;
        }
        ASSERT_EQ(ParseQuantity(grouped), expected) << Printable(grouped);

        const std::u16string_view prefix = prefixes[i % std::size(prefixes)];
        const std::u16string_view unit = units[i % std::size(units)];
        const std::u16string bare = plain + u" " + std::u16string(prefix);
        const std::u16string withUnit = bare + std::u16string(unit);
        ASSERT_EQ(ParseQuantity(withUnit), ParseQuantity(bare)) << Printable(withUnit);
    }
}

// What a reading says beside its value, and where the number and its prefix end.
TEST(ReadQuantity, TellsWhyAndWhereTheNumberEnded) {
    struct Case {
        const char16_t* text;
        ReadingKind kind;
        std::size_t end;
    };
    const Case cases[] = {
        {u"", ReadingKind::kEmpty, 0},
        {u" \t\u00a0\u202f", ReadingKind::kEmpty, 0},
        {u"abc", ReadingKind::kNoNumber, 0},
        {u"\u221212", ReadingKind::kNoNumber, 0},
        {u"- 5", ReadingKind::kNoNumber, 0},
        {u"0", ReadingKind::kNotPositive, 1},
        {u"-0.0 V", ReadingKind::kNotPositive, 4},
        {u"-12", ReadingKind::kNotPositive, 3},
        {u"-1e-12", ReadingKind::kNotPositive, 6},
        {u"1e-12", ReadingKind::kBelowFloor, 5},
        {u"999p", ReadingKind::kBelowFloor, 4},
        {u"3G", ReadingKind::kAboveCap, 2},
        {u"2147483648", ReadingKind::kKnown, 10},
        {u"2147483904", ReadingKind::kAboveCap, 10},
        {u"  12 V", ReadingKind::kKnown, 4},
        {u"4.7 k\u03a9", ReadingKind::kKnown, 5},
        {u"4k7\u03a9", ReadingKind::kKnown, 3},
        {u"100 microamps", ReadingKind::kKnown, 9},
        {u"5 km", ReadingKind::kKnown, 1},
        {u"12e3x", ReadingKind::kKnown, 4},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text);
        EXPECT_EQ(r.kind, c.kind) << Printable(c.text);
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
        EXPECT_EQ(r.value, ParseQuantity(c.text));
        EXPECT_EQ(r.value > 0.0f,
                  c.kind == ReadingKind::kKnown || c.kind == ReadingKind::kAboveCap);
    }
}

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
// by a different road and so catches a double rounding or a dropped digit. The tests' process is
// in the "C" locale unless a test sets another and puts it back.
TEST(ParseQuantity, MatchesCorrectlyRoundedReferenceOnRandomDecimals) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ".");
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
        const float expected = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(ParseQuantity(Wide(text)), expected) << text;
    }
}

struct FormatCase {
    float value;
    const char16_t* unit;
    const char16_t* text;
};

class FormatQuantityCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatQuantityCases, WritesSixDigitsWithAPrefix) {
    EXPECT_EQ(FormatQuantity(GetParam().value, GetParam().unit), GetParam().text);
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
        // The ends of the prefixes, and past them six-digit scientific as to_chars writes it.
        FormatCase{1e-15f, u"W", u"1 fW"}, FormatCase{0x1p62f, u"W", u"4.61169 EW"},
        FormatCase{1e-9f / 2147483648.0f, u"A", u"4.65661e-19 A"},
        FormatCase{1e21f, u"W", u"1.00000e+21 W"},
        // What is not known is never written.
        FormatCase{0.0f, u"V", u""}, FormatCase{-0.0f, u"V", u""}, FormatCase{-12.0f, u"V", u""},
        FormatCase{kNaN, u"V", u""}, FormatCase{kInfinity, u"V", u""}));

// Reading a written result gives the float nearest to the six digits it shows, for every value a
// field can hold, in each unit.
TEST(FormatQuantity, ReadsBackAsTheNearestFloatToItsDigits) {
    std::vector<float> values = {ParseQuantity(u"1e-9"), 1.0f, 999.9996f, kLargestQuantity};
    std::mt19937 rng(1618033);
    std::uniform_int_distribution<std::uint32_t> pattern(
        std::bit_cast<std::uint32_t>(values[0]), std::bit_cast<std::uint32_t>(kLargestQuantity));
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
            const std::u16string text = FormatQuantity(v, unit);
            ASSERT_EQ(ParseQuantity(text), nearest) << std::string(buffer.data(), end);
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
    while (values.size() < 300000) {
        const float f = std::bit_cast<float>(pattern(rng));
        // Short decimals, where the two writers share their digits, as often as long ones.
        values.push_back(values.size() % 2 ? f : ParseQuantity(FormatQuantity(std::fabs(f), u"")));
    }
    for (float v : values) {
        std::array<char16_t, kWrittenRoom + 1> text;
        std::array<char16_t, kWrittenRoom + 1> readout;
        std::size_t readoutLength = 0;
        const std::size_t length = WriteResult(v, u"W", text, readout, readoutLength);
        ASSERT_EQ(std::u16string_view(text.data(), length), FormatQuantity(v, u"W")) << v;
        ASSERT_EQ(std::u16string_view(readout.data(), readoutLength), FormatEngineering(v, u"W"))
            << v;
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
