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
        // Blanks are the ASCII ones and the spaces of typeset numbers; line separators and digits
        // of other scripts stop.
        ParseCase{u"   42", 42.0f}, ParseCase{u"\t\n\v\f\r 7", 7.0f}, ParseCase{u"\u00a042", 42.0f},
        ParseCase{u"\u2009\u202f42", 42.0f}, ParseCase{u"\u202842", 0.0f},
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
        // The range a field can hold; past it there is no value rather than a wrong one.
        ParseCase{u"2147483647", 2147483648.0f}, ParseCase{u"2147483647.0000000", 2147483648.0f},
        ParseCase{u"-2147483647", -2147483648.0f}, ParseCase{u"2147483648", 0.0f},
        ParseCase{u"2147483647.0000001", 0.0f}, ParseCase{u"9999999999", 0.0f},
        ParseCase{u"1e10", 0.0f}, ParseCase{u"-1e400", 0.0f},
        ParseCase{u"1e9223372036854775808", 0.0f}, ParseCase{u"1e-9", 1e-9f},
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
        ParseCase{u"5 MILLIamps", 0.005f}, ParseCase{u"2 nanoamps", 2e-9f},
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
        ParseCase{u"3G", 0.0f}, ParseCase{u"1 tera", 0.0f},
        ParseCase{u"2.147483647G", 2147483648.0f}, ParseCase{u"-9T9", 0.0f},
        ParseCase{u"1e-3\u00b5", 1e-9f},
        // Femto, peta and exa, which results are written in; E is exa only where no exponent
        // starts.
        ParseCase{u"1000000 fA", 1e-9f}, ParseCase{u"4.65661e-19 A", 0.0f},
        ParseCase{u"1e-6 PW", 1e9f}, ParseCase{u"2 femtoamps", 0.0f}, ParseCase{u"1e-9 peta", 1e6f},
        ParseCase{u"1e-12 exa", 1e6f}, ParseCase{u"1e-15 EV", 1000.0f},
        ParseCase{u"1E5", 100000.0f}, ParseCase{u"1E+2", 100.0f}, ParseCase{u"1 E5", 1.0f},
        ParseCase{u"1E", 0.0f}, ParseCase{u"4E7", 40000000.0f}, ParseCase{u"4f7", 0.0f},
        ParseCase{u"4P7", 0.0f}));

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
        ParseCase{u"-2,5", -2.5f}, ParseCase{u"5,k", 5000.0f}, ParseCase{u",", 0.0f},
        ParseCase{u",e5", 0.0f},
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
        ParseCase{u"1  000", 1.0f}, ParseCase{u"1.000 000", 1.0f}, ParseCase{u"1e3 000", 1000.0f},
        ParseCase{u"1.000", 1.0f}, ParseCase{u"1 000 0", 1000.0f},
        // The comma groups where it is followed by exactly three digits, after a first group of
        // one to three that does not start with 0; a number keeps to the separator it met first.
        ParseCase{u"1,000", 1000.0f}, ParseCase{u"1,500", 1500.0f},
        ParseCase{u"12,345,678", 12345678.0f}, ParseCase{u"1,500.25", 1500.25f},
        ParseCase{u"0,500", 0.5f}, ParseCase{u"1,5000", 1.5f}, ParseCase{u"1234,567", 1234.567f},
        ParseCase{u"1,500,5", 1500.0f}, ParseCase{u"1,500 000", 1500.0f},
        ParseCase{u"1 500,000", 1500.0f}, ParseCase{u"1,000 W", 1000.0f},
        // A unit letter after a prefix symbol counts when it ends its word, and so does a unit
        // word.
        ParseCase{u"5 ma", 0.005f}, ParseCase{u"5 mA.", 0.005f}, ParseCase{u"10 kw", 10000.0f},
        ParseCase{u"5 kohm", 5000.0f}, ParseCase{u"10 mvolts", 0.01f},
        ParseCase{u"2 mamps", 0.002f}, ParseCase{u"3 kWatt", 3000.0f},
        ParseCase{u"230 mains", 230.0f}, ParseCase{u"5 kangaroos", 5.0f}, ParseCase{u"3 max", 3.0f},
        ParseCase{u"3 Max", 3.0f}, ParseCase{u"5 Gauss", 5.0f}, ParseCase{u"10 pairs", 10.0f},
        ParseCase{u"4.7k", 4700.0f}, ParseCase{u"220m-ish", 0.22f}, ParseCase{u"5 Va", 5.0f},
        // A prefix word counts where its word ends or a unit follows, the first word that counts
        // winning; only kilohm and gigohm drop a letter.
        ParseCase{u"2 kilovolts", 2000.0f}, ParseCase{u"10 millivolts", 0.01f},
        ParseCase{u"2 megohm", 2e6f}, ParseCase{u"5 mega", 5e6f}, ParseCase{u"5 megamps", 5e6f},
        ParseCase{u"2 kilograms", 2.0f}, ParseCase{u"5 exactly", 5.0f},
        ParseCase{u"2 kilovoltage", 2000.0f}, ParseCase{u"10 kilohm", 10000.0f},
        ParseCase{u"1 gigohm", 1e9f}, ParseCase{u"5 microhm", 5.0f}, ParseCase{u"5 kilo", 5000.0f},
        ParseCase{u"5 kiloW", 5000.0f}, ParseCase{u"5 kilo\u03a9", 5000.0f},
        ParseCase{u"5 nanofarads", 5.0f}, ParseCase{u"3 teraflops", 3.0f}));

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

        // Under the decimal comma, as its users write it.
        const std::u16string comma = fraction.empty() ? digits + u"," : digits + u"," + fraction;
        ASSERT_EQ(ReadQuantity(comma, Field::kVolts, u',').value, expected) << Printable(comma);

        std::u16string grouped;
        const std::u16string_view separator = separators[i % std::size(separators)];
        for (std::size_t k = 0; k < digits.size(); ++k) {
            if (k > 0 && (digits.size() - k) % 3 == 0) {
                grouped += separator;
            }
            grouped += digits[k];
        }
        const char16_t mark = i % 2 ? u',' : u'.';
        if (!fraction.empty()) {
            grouped += mark + fraction;
        }
        ASSERT_EQ(ReadQuantity(grouped, Field::kVolts, mark).value, expected) << Printable(grouped);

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
        {u"-3G", ReadingKind::kNotPositive, 3},
        {u"2147483647", ReadingKind::kKnown, 10},
        {u"2147483648", ReadingKind::kAboveCap, 10},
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
        EXPECT_EQ(r.value > 0.0f, c.kind == ReadingKind::kKnown);
    }
}

// Each prefix symbol scales by its own power of ten, cancelled here by the exponent before it;
// any other character after a number, in ASCII or beyond it, leaves the number as it is.
TEST(ParseQuantity, ScalesByEveryPrefixSymbolAndNoOtherCharacter) {
    const std::pair<char16_t, int> symbols[] = {
        {u'f', -15},     {u'p', -12}, {u'n', -9}, {u'u', -6}, {u'\u00b5', -6},
        {u'\u03bc', -6}, {u'm', -3},  {u'k', 3},  {u'K', 3},  {u'M', 6},
        {u'G', 9},       {u'T', 12},  {u'P', 15}, {u'E', 18}};
    for (const auto& [symbol, scale] : symbols) {
        const std::u16string text = Wide("1e" + std::to_string(-scale)) + symbol;
        EXPECT_EQ(ParseQuantity(text), 1.0f) << Printable(text);
    }
    for (const char16_t other : {u'a', u'F', u'g', u'N', u'U', u'x', u'\u007f', u'\u0080',
                                 u'\u00b6', u'\u03bd', u'\u2126', u'\uff4b'}) {
        const std::u16string text = u"1e3" + std::u16string(1, other);
        EXPECT_EQ(ParseQuantity(text), 1000.0f) << Printable(text);
    }
}

TEST(ParseQuantity, ReadsHugeTextsInFullAndInRange) {
    const std::u16string digits(5000, u'9');
    EXPECT_EQ(ReadQuantity(digits).kind, ReadingKind::kAboveCap);
    EXPECT_EQ(ParseQuantity(u"-" + digits), 0.0f);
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
                values.push_back(ParseQuantity(FormatQuantity(std::fabs(f), u"")));
                break;
            default:
                values.push_back(ParseQuantity(
                    Wide(std::to_string(sixDigits(rng)) + "5e" + std::to_string(exponent(rng)))));
                break;
        }
    }
    for (float v : values) {
        std::array<char16_t, kWrittenRoom + 1> text;
        std::array<char16_t, kWrittenRoom + 1> readout;
        const WrittenResult written = WriteResult(v, u"W", text, readout);
        ASSERT_EQ(std::u16string_view(text.data(), written.textLength), FormatQuantity(v, u"W"))
            << v;
        ASSERT_EQ(std::u16string_view(readout.data(), written.readoutLength),
                  FormatEngineering(v, u"W"))
            << v;
        const Decimal six = SixDigitsOf(v);
        ASSERT_TRUE(written.shown.digits == six.digits && written.shown.exponent == six.exponent)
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

// Whole numbers, which a readout writes without a search for their shortest digits, are written
// from the very digits to_chars finds: every one up to 200000, and a sample up to the first float
// that is not every whole number's, past which the search takes over again.
TEST(FormatEngineering, WritesWholeNumbersFromTheShortestDigits) {
    std::vector<std::uint32_t> wholes = {999999,  1000000,  1000001,  9999999,  10000000,
                                         9999990, 16777215, 16777216, 16777218, 20000000};
    for (std::uint32_t n = 1; n <= 200000; ++n) {
        wholes.push_back(n);
    }
    std::mt19937 rng(1677);
    std::uniform_int_distribution<std::uint32_t> whole(200000, 16777216);
    for (int i = 0; i < 100000; ++i) {
        wholes.push_back(whole(rng));
    }
    for (std::uint32_t n : wholes) {
        const auto value = static_cast<float>(n);
        std::array<char, 32> buffer;
        char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                  std::chars_format::scientific)
                        .ptr;
        // "d.ddde+XX" as the engineering form: 1 to 3 digits before the point, then the prefix.
        const std::string scientific(buffer.data(), end);
        const std::size_t e = scientific.find('e');
        std::string digits = scientific.substr(0, e);
        if (digits.size() > 1) {
            digits.erase(1, 1);
        }
        const int exponent = std::stoi(scientific.substr(e + 1));
        const std::size_t before = static_cast<std::size_t>(exponent % 3 + 1);
        std::string expected = digits.substr(0, before);
        expected.resize(before, '0');
        if (digits.size() > before) {
            expected += "." + digits.substr(before);
        }
        expected += " ";
        expected += exponent >= 6 ? "M" : exponent >= 3 ? "k" : "";
        ASSERT_EQ(FormatEngineering(value, u""), Wide(expected)) << n;
    }
}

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

// A field's text as an expression, in the field it is typed in: the issue's examples of
// arithmetic, units, the longest complete expression, and the range checked on the result.
TEST(ReadFieldQuantity, ReadsArithmeticInAField) {
    struct Case {
        Field field;
        const char16_t* text;
        ReadingKind kind;
        float value;      // for a known value
        std::size_t end;  // where what was read ends
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    constexpr ReadingKind kKnown = ReadingKind::kKnown;
    const Case cases[] = {
        {V, u"5-2", kKnown, 3.0f, 3},
        {V, u"12 V - 0.7 V", kKnown, 11.3f, 12},
        {R, u"1k+470", kKnown, 1470.0f, 6},
        {R, u"4k7||10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 8},
        {R, u"4k7 // 10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 10},
        {R, u"4k7 \u2225 10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 9},
        {W, u"1/4 W", kKnown, 0.25f, 5},
        {R, u"(5-2)/20m", kKnown, 150.0f, 9},
        {V, u"-2*-3", kKnown, 6.0f, 5},
        {V, u"2 \u00d7 3 \u00b7 4 \u00f7 8", kKnown, 3.0f, 13},
        {V, u"8/2/2", kKnown, 2.0f, 5},
        {V, u"2+3*4", kKnown, 14.0f, 5},
        {V, u"(2+3)*4", kKnown, 20.0f, 7},
        {V, u"5\u22122", kKnown, 3.0f, 3},
        {V, u"( 5 - 2 ) V", kKnown, 3.0f, 11},
        {V, u"5 V - 2 V", kKnown, 3.0f, 9},
        {V, u"--5", kKnown, 5.0f, 3},
        {V, u"2147483647*1", kKnown, 2147483648.0f, 12},
        {W, u"1e-12*1e3", kKnown, static_cast<float>(1e-12 * 1e3), 9},
        {V, u"\u00a0 12", kKnown, 12.0f, 4},
        // The range, checked on the double result; a sign only sets the sign.
        {V, u"1/0", ReadingKind::kAboveCap, 0.0f, 3},
        {V, u"2147483647 + 1", ReadingKind::kAboveCap, 0.0f, 14},
        {V, u"1e320+1", ReadingKind::kAboveCap, 0.0f, 7},
        {V, u"1e-30*1e-30", ReadingKind::kBelowFloor, 0.0f, 11},
        {V, u"2-2", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"0/0", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"\u221212", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"- 5", ReadingKind::kNotPositive, 0.0f, 3},
        // The longest complete expression; what follows is left for the status line to name.
        {V, u"5-", kKnown, 5.0f, 1},
        {V, u"5 - x", kKnown, 5.0f, 1},
        {V, u"5-2-", kKnown, 3.0f, 3},
        {V, u"5-2*", kKnown, 3.0f, 3},
        {V, u"1/ /2", kKnown, 1.0f, 1},
        {V, u"1 | 2", kKnown, 1.0f, 1},
        {V, u"(5-2", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"(5-2-)", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"1+(2", kKnown, 1.0f, 1},
        {V, u"()", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"\u2028 12", ReadingKind::kNoNumber, 0.0f, 0},
        // Only the field's own unit is part of a value; another's ends the expression.
        {A, u"12 V", kKnown, 12.0f, 2},
        {A, u"12 A + 3 amps", kKnown, 15.0f, 13},
        {V, u"5 VOLTS-2", kKnown, 3.0f, 9},
        {V, u"5 Vx-2", kKnown, 5.0f, 1},
        {R, u"4k7\u03a9+300\u2126", kKnown, 5000.0f, 9},
        {R, u"5 \u03c9", kKnown, 5.0f, 1},
        {V, u"10 kilohm", kKnown, 10000.0f, 6},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, u'.');
        EXPECT_EQ(r.kind, c.kind) << Printable(c.text);
        if (c.kind == kKnown) {
            EXPECT_EQ(r.value, c.value) << Printable(c.text);
        } else {
            EXPECT_FALSE(r.value > 0.0f) << Printable(c.text);
        }
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
    }
}

// The units' names in each language the program speaks count in any of them, under the same word
// rule: a name counts only where its word ends, and accented letters go on with a word.
TEST(ReadFieldQuantity, ReadsTheUnitNamesOfEveryLanguage) {
    struct Case {
        Field field;
        const char16_t* text;
        float value;
        std::size_t end;  // where what was read ends
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    const Case cases[] = {
        {V, u"5 voltios", 5.0f, 9},
        {V, u"230 Volt", 230.0f, 8},
        {V, u"12 wolt\u00f3w", 12.0f, 9},
        {A, u"3 amp\u00e8res", 3.0f, 9},
        {A, u"3 AMP\u00c8RE", 3.0f, 8},  // Latin-1 letters compare in any case
        {A, u"2 amperios", 2.0f, 10},
        {A, u"2 ampery", 2.0f, 8},
        {A, u"1 amp\u00e8re + 2 A", 3.0f, 14},
        {R, u"4,7 kiloohmios", 4700.0f, 14},
        {R, u"10 om\u00f3w", 10.0f, 7},
        {R, u"2 kiloomy", 2000.0f, 9},
        {W, u"60 vatios", 60.0f, 9},
        {W, u"100 wat\u00f3w", 100.0f, 9},
        // No unit and no prefix where the word goes on, in an accented letter too.
        {V, u"5 m\u00e8tres", 5.0f, 1},
        {V, u"5 volt\u00edmetro", 5.0f, 1},
        {A, u"5 amp\u00e8rem\u00e8tre", 5.0f, 1},
        {W, u"5 W\u00e9", 5.0f, 1},
        // A name of fewer than four letters makes a prefix only where its word ends.
        {R, u"5 mom", 0.005f, 5},
        {R, u"5 moment", 5.0f, 1},
        {W, u"5 kwatery", 5.0f, 1},
        // Another field's name is not this field's unit.
        {V, u"5 vatios", 5.0f, 1},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, u',');
        EXPECT_EQ(r.kind, ReadingKind::kKnown) << Printable(c.text);
        EXPECT_EQ(r.value, c.value) << Printable(c.text);
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
    }
}

// Parentheses nest a hundred deep; the reader never recurses past that, and reads a megabyte of
// signs or parentheses in one pass.
TEST(ReadFieldQuantity, BoundsItsDepthAndStaysLinear) {
    const auto nested = [](std::size_t depth) {
        return std::u16string(depth, u'(') + u"1" + std::u16string(depth, u')');
    };
    EXPECT_EQ(ReadQuantity(nested(100), Field::kVolts, u'.').value, 1.0f);
    EXPECT_EQ(ReadQuantity(nested(101), Field::kVolts, u'.').kind, ReadingKind::kNoNumber);
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'('), Field::kVolts, u'.').kind,
              ReadingKind::kNoNumber);
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'-'), Field::kVolts, u'.').kind,
              ReadingKind::kNoNumber);
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'-') + u"5", Field::kVolts, u'.').value,
              5.0f);
    std::u16string sum = u"1";
    while (sum.size() < kMegabyte) {
        sum += u"+1";
    }
    EXPECT_EQ(ReadQuantity(sum, Field::kVolts, u'.').value, 524289.0f);
    EXPECT_EQ(ReadQuantity(u"1+(" + sum, Field::kVolts, u'.').end, 1u);
}

// The user's decimal mark, and the other mark grouping thousands where it can.
TEST(ReadFieldQuantity, GroupsWithTheMarkThatIsNotTheDecimalOne) {
    struct Case {
        const char16_t* text;
        char16_t mark;
        float value;
    };
    const Case cases[] = {
        {u"1,500", u'.', 1500.0f},
        {u"12,345,678", u'.', 12345678.0f},
        {u"1,500.25", u'.', 1500.25f},
        {u"1,5", u'.', 1.5f},
        {u"0,500", u'.', 0.5f},
        {u"1.000", u'.', 1.0f},
        {u"1.000", u',', 1000.0f},
        {u"1.500,25", u',', 1500.25f},
        {u"2.5", u',', 2.5f},
        {u"2,5", u',', 2.5f},
        {u"0.500", u',', 0.5f},
        {u"12.345.678", u',', 12345678.0f},
        {u"1.500.25", u',', 1500.0f},
        {u"1.500 000", u',', 1500.0f},
        {u"10 000", u',', 10000.0f},
        {u"10 000,5", u',', 10000.5f},
        {u"1,000 W", u'.', 1000.0f},
        {u"1.000 \u03a9", u',', 1000.0f},
        {u"1.500,5+0,5", u',', 1501.0f},
        {u"4k7", u',', 4700.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadQuantity(c.text, Field::kOhms, c.mark).value, c.value)
            << Printable(c.text) << " under " << static_cast<char>(c.mark);
    }
}

// Text made of the pieces numbers are written with and no operator: each piece alone, or joined
// without a binary operator between them.
std::u16string RandomNumberText(std::mt19937& rng) {
    static const std::u16string_view kPieces[] = {
        u"0", u"1", u"7",     u"9",      u"12",  u"999",    u".",          u",",    u"e",    u"E",
        u"-", u" ", u"k",     u"m",      u"M",   u"R",      u"\u00b5",     u"meg",  u"kilo", u"V",
        u"A", u"W", u"volts", u"\u03a9", u"ohm", u"\u00a0", u"2147483647", u"e-12", u"x"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> count(1, 8);
    std::u16string text;
    // A sign, as both readers take it: straight before the number.
    if (rng() % 3 == 0) {
        text += rng() % 2 ? u"-1" : u"+.";
    }
    for (int n = count(rng); n > 0; --n) {
        const std::u16string_view p = kPieces[piece(rng)];
        // A minus only where it cannot be an operator: in an exponent's place.
        if (p == u"-" && (text.empty() || (text.back() != u'e' && text.back() != u'E'))) {
            continue;
        }
        text += p;
    }
    return text;
}

// An expression of one number reads bit for bit as that number alone, in every field.
TEST(ReadFieldQuantity, ReadsOneNumberAsParseQuantityDoes) {
    std::mt19937 rng(170);
    for (int i = 0; i < 100000; ++i) {
        const std::u16string text = RandomNumberText(rng);
        const QuantityReading alone = ReadQuantity(text);
        for (Field f : kFields) {
            const QuantityReading field = ReadQuantity(text, f, u'.');
            ASSERT_EQ(std::bit_cast<std::uint32_t>(field.value),
                      std::bit_cast<std::uint32_t>(alone.value))
                << Printable(text);
            ASSERT_EQ(field.kind, alone.kind) << Printable(text);
            ASSERT_GE(field.end, alone.end) << Printable(text);
        }
    }
}

// Swapping the marks in a text and in the reader reads alike: neither mark is favoured.
TEST(ReadFieldQuantity, ReadsAlikeWithBothMarksSwapped) {
    std::mt19937 rng(1500);
    for (int i = 0; i < 100000; ++i) {
        std::u16string text = RandomNumberText(rng);
        if (i % 2) {
            text += u"+" + RandomNumberText(rng);
        }
        std::u16string swapped = text;
        for (char16_t& c : swapped) {
            c = c == u'.' ? u',' : c == u',' ? u'.' : c;
        }
        const QuantityReading a = ReadQuantity(text, Field::kVolts, u'.');
        const QuantityReading b = ReadQuantity(swapped, Field::kVolts, u',');
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.value), std::bit_cast<std::uint32_t>(b.value))
            << Printable(text);
        ASSERT_EQ(a.kind, b.kind) << Printable(text);
        ASSERT_EQ(a.end, b.end) << Printable(text);
    }
}

// What the program writes reads back under the same mark.
TEST(FormatQuantity, WritesTheUsersMark) {
    EXPECT_EQ(FormatQuantity(12.0f / 1840.0f, kUnitAmps, u','), u"6,52174 mA");
    EXPECT_EQ(FormatEngineering(kLargestQuantity, kUnitOhms, u','), u"2,1474836 G\u03a9");
    EXPECT_EQ(FormatQuantity(4.096f, kUnitVolts, u','), u"4,096 V");
    EXPECT_EQ(ReadQuantity(u"4,096 V", Field::kVolts, u',').value, 4.096f);
    EXPECT_EQ(FormatQuantity(1e-9f / 2147483648.0f, kUnitAmps, u','), u"4,65661e-19 A");
}

}  // namespace
