// The number reader: digits, marks, groups, prefixes, the resistor code, the units' names, and
// each number rounded once to the nearest float.
#include "solver/number_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "test_text.h"

namespace {

struct ParseCase {
    const char16_t* text;
    float value;
};

class ParseQuantityCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseQuantityCases, ReadsLeadingDecimal) {
    const float got = ParseQuantity(GetParam().text, kPoint);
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
        // The range of the normal floats; past it there is no value rather than a wrong one.
        ParseCase{u"2147483647", 2147483648.0f}, ParseCase{u"-2147483647", -2147483648.0f},
        ParseCase{u"9999999999", 1e10f}, ParseCase{u"1e38", 1e38f},
        ParseCase{u"3.4028235e38", 0x1.fffffep127f},
        ParseCase{u"340282356779733661637e18", 0x1.fffffep127f},
        ParseCase{u"340282356779733661638e18", 0.0f}, ParseCase{u"3.5e38", 0.0f},
        ParseCase{u"-3.5e38", 0.0f}, ParseCase{u"1e39", 0.0f}, ParseCase{u"-1e400", 0.0f},
        ParseCase{u"1e9223372036854775808", 0.0f}, ParseCase{u"1e-9", 1e-9f},
        ParseCase{u"1.17549435e-38", 0x1p-126f}, ParseCase{u"1.1754943e-38", 0x1p-126f},
        ParseCase{u"1.1754942e-38", 0.0f}, ParseCase{u"-1.1754942e-38", 0.0f},
        ParseCase{u"1e-40", 0.0f}, ParseCase{u"1e-2147483649", 0.0f},
        ParseCase{u"1e-99999999999999999999999", 0.0f}));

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
        // The value is the exact scaled decimal, and so is the range.
        ParseCase{u"1n", 1e-9f}, ParseCase{u"1000p", 1e-9f}, ParseCase{u"999p", 999e-12f},
        ParseCase{u"-999p", -999e-12f}, ParseCase{u"1 pico", 1e-12f}, ParseCase{u"5 pA", 5e-12f},
        ParseCase{u"3G", 3e9f}, ParseCase{u"1 tera", 1e12f},
        ParseCase{u"2.147483647G", 2147483648.0f}, ParseCase{u"-9T9", -9.9e12f},
        ParseCase{u"1e-3\u00b5", 1e-9f}, ParseCase{u"1e-30f", 0.0f},
        // Femto, peta and exa, which results are written in; E is exa only where no exponent
        // starts.
        ParseCase{u"1000000 fA", 1e-9f}, ParseCase{u"4.65661e-19 A", 4.65661e-19f},
        ParseCase{u"1e-6 PW", 1e9f}, ParseCase{u"2 femtoamps", 2e-15f},
        ParseCase{u"1e-9 peta", 1e6f}, ParseCase{u"1e-12 exa", 1e6f},
        ParseCase{u"1e-15 EV", 1000.0f}, ParseCase{u"1E5", 100000.0f}, ParseCase{u"1E+2", 100.0f},
        ParseCase{u"1 E5", 1.0f}, ParseCase{u"1E", 1e18f}, ParseCase{u"4E7", 40000000.0f},
        ParseCase{u"4f7", 4e-15f}, ParseCase{u"4P7", 4e15f}));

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
        ParseCase{u"1 000 000k", 1e9f}, ParseCase{u"-10 000", -10000.0f}, ParseCase{u"0 005", 0.0f},
        ParseCase{u"10 000e-3", 10.0f}, ParseCase{u"1 23", 1.0f}, ParseCase{u"1 2345", 1.0f},
        ParseCase{u"1234 567", 1234.0f}, ParseCase{u"4 k7", 4000.0f}, ParseCase{u"1\t000", 1.0f},
        ParseCase{u"1  000", 1.0f}, ParseCase{u"1.000 000", 1.0f}, ParseCase{u"1e3 000", 1000.0f},
        ParseCase{u"1.000", 1.0f}, ParseCase{u"1 000 0", 1000.0f},
        // The comma groups where it is followed by exactly three digits, after a first group of
        // one to three that does not start with 0, whatever it ends with; a number keeps to the
        // separator it met first.
        ParseCase{u"1,000", 1000.0f}, ParseCase{u"1,500", 1500.0f}, ParseCase{u"10,000", 10000.0f},
        ParseCase{u"100,000", 100000.0f}, ParseCase{u"0,500 000", 0.5f},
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
        // winning; only kilohm, gigohm and their kin in other languages drop a letter.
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
        const float expected = ParseQuantity(plain, kPoint);

        // Under the decimal comma, as its users write it.
        const std::u16string comma = fraction.empty() ? digits + u"," : digits + u"," + fraction;
        ASSERT_EQ(ParseQuantity(comma, kComma), expected) << Printable(comma);

        std::u16string grouped;
        const std::u16string_view separator = separators[i % std::size(separators)];
        for (std::size_t k = 0; k < digits.size(); ++k) {
            if (k > 0 && (digits.size() - k) % 3 == 0) {
                grouped += separator;
            }
            grouped += digits[k];
        }
        const DecimalMark mark = i % 2 ? kComma : kPoint;
        if (!fraction.empty()) {
            grouped += mark.Character() + fraction;
        }
        ASSERT_EQ(ParseQuantity(grouped, mark), expected) << Printable(grouped);

        const std::u16string_view prefix = prefixes[i % std::size(prefixes)];
        const std::u16string_view unit = units[i % std::size(units)];
        const std::u16string bare = plain + u" " + std::u16string(prefix);
        const std::u16string withUnit = bare + std::u16string(unit);
        ASSERT_EQ(ParseQuantity(withUnit, kPoint), ParseQuantity(bare, kPoint))
            << Printable(withUnit);
    }
}

// What a reading says beside its value, and where the number and its prefix end.
// Each prefix symbol scales by its own power of ten, cancelled here by the exponent before it;
// any other character after a number, in ASCII or beyond it, leaves the number as it is.
TEST(ParseQuantity, ScalesByEveryPrefixSymbolAndNoOtherCharacter) {
    const std::pair<char16_t, int> symbols[] = {
        {u'f', -15},     {u'p', -12}, {u'n', -9}, {u'u', -6}, {u'\u00b5', -6},
        {u'\u03bc', -6}, {u'm', -3},  {u'k', 3},  {u'K', 3},  {u'M', 6},
        {u'G', 9},       {u'T', 12},  {u'P', 15}, {u'E', 18}};
    for (const auto& [symbol, scale] : symbols) {
        const std::u16string text = Wide("1e" + std::to_string(-scale)) + symbol;
        EXPECT_EQ(ParseQuantity(text, kPoint), 1.0f) << Printable(text);
    }
    for (const char16_t other : {u'a', u'F', u'g', u'N', u'U', u'x', u'\u007f', u'\u0080',
                                 u'\u00b6', u'\u03bd', u'\u2126', u'\uff4b'}) {
        const std::u16string text = u"1e3" + std::u16string(1, other);
        EXPECT_EQ(ParseQuantity(text, kPoint), 1000.0f) << Printable(text);
    }
}

TEST(ParseQuantity, ReadsHugeTextsInFullAndInRange) {
    const std::u16string digits(5000, u'9');
    EXPECT_EQ(ParseQuantity(digits, kPoint), 0.0f);
    EXPECT_EQ(ParseQuantity(u"-" + digits, kPoint), 0.0f);
    // Thousands of digits, shifted back into range by the exponent.
    EXPECT_EQ(ParseQuantity(u"1" + std::u16string(5000, u'0') + u"e-5000", kPoint), 1.0f);
    EXPECT_EQ(ParseQuantity(u"0." + std::u16string(5000, u'0') + u"5e5000", kPoint), 0.5f);
    EXPECT_EQ(ParseQuantity(u"0." + std::u16string(5000, u'0') + u"1", kPoint), 0.0f);
    // A deciding digit far past the kept ones still breaks the tie between 1 and its successor.
    const std::u16string tie = u"1.000000059604644775390625";
    EXPECT_EQ(ParseQuantity(tie + std::u16string(5000, u'0'), kPoint), 1.0f);
    EXPECT_EQ(ParseQuantity(tie + std::u16string(5000, u'0') + u"1", kPoint), 1.00000012f);
    // A million blanks before the number, and a million text units after it.
    EXPECT_EQ(
        ParseQuantity(std::u16string(1000000, u' ') + u"8" + std::u16string(1000000, u'x'), kPoint),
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
    std::uniform_int_distribution<int> exponent(-36, 36);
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
        // Keep the magnitude well inside the normal floats.
        const int e = exponent(rng) - point + 1;
        text += "e" + std::to_string(e);
        const float expected = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(ParseQuantity(Wide(text), kPoint), expected) << text;
    }
}

// Every prefix word of every language the program speaks, read in any of them, under the same
// word rule as the English ones; accented capitals fold by the program's own table.
TEST(ParseQuantity, ReadsThePrefixWordsOfEveryLanguage) {
    struct Case {
        const char* language;
        const char16_t* text;
        float value;
    };
    const Case cases[] = {
        {"en", u"5 femtoamps", 5e-15f},
        {"en", u"5 picoamps", 5e-12f},
        {"en", u"5 nanoamps", 5e-9f},
        {"en", u"5 microamps", 5e-6f},
        {"en", u"5 milliamps", 5e-3f},
        {"en", u"5 kilowatts", 5e3f},
        {"en", u"5 kilohms", 5e3f},
        {"en", u"5 megawatts", 5e6f},
        {"en", u"5 megohms", 5e6f},
        {"en", u"5 Meg", 5e6f},
        {"en", u"5 gigawatts", 5e9f},
        {"en", u"5 gigohms", 5e9f},
        {"en", u"5 terawatts", 5e12f},
        {"en", u"5 petawatts", 5e15f},
        {"en", u"5 exawatts", 5e18f},
        {"de", u"5 Femtoampere", 5e-15f},
        {"de", u"5 Pikoampere", 5e-12f},
        {"de", u"200 Mikroampere", 2e-4f},
        {"de", u"5 Milliampere", 5e-3f},
        {"de", u"5 Kiloohm", 5e3f},
        {"de", u"5 Megaohm", 5e6f},
        {"de", u"5 Gigawatt", 5e9f},
        {"fr", u"2,2 m\u00e9gohms", 2.2e6f},
        {"fr", u"2,2 M\u00c9GOHMS", 2.2e6f},
        {"fr", u"2 m\u00e9gawatts", 2e6f},
        {"fr", u"2 t\u00e9rawatts", 2e12f},
        {"fr", u"2 p\u00e9tawatts", 2e15f},
        {"fr", u"4,7 kilohms", 4.7e3f},
        {"fr", u"3 microamp\u00e8res", 3e-6f},
        {"es", u"20 miliamperios", 0.02f},
        {"es", u"4,7 kiloohmios", 4.7e3f},
        {"es", u"4,7 kilohmios", 4.7e3f},
        {"es", u"2 megavatios", 2e6f},
        {"es", u"5 microvoltios", 5e-6f},
        {"it", u"5 milliampere", 5e-3f},
        {"it", u"4,7 kiloohm", 4.7e3f},
        {"it", u"3 nanoampere", 3e-9f},
        {"pt_BR", u"20 miliamperes", 0.02f},
        {"pt_BR", u"4,7 quilohms", 4.7e3f},
        {"pt_BR", u"4,7 quiloohms", 4.7e3f},
        {"pt_BR", u"2 quilowatts", 2e3f},
        {"pt_BR", u"2 QUILOVOLTS", 2e3f},
        {"nl", u"5 milliamp\u00e8re", 5e-3f},
        {"nl", u"2 megaohm", 2e6f},
        {"nl", u"3 picoampere", 3e-12f},
        {"pl", u"100 mikroamper\u00f3w", 1e-4f},
        {"pl", u"5 miliamper\u00f3w", 5e-3f},
        {"pl", u"3 pikoamper\u00f3w", 3e-12f},
        {"pl", u"4,7 kiloom\u00f3w", 4.7e3f},
        {"pl", u"2 megaomy", 2e6f},
        {"pl", u"1 kilowat", 1e3f},
        {"pl", u"2 eksawat\u00f3w", 2e18f},
        // A word that goes on is no prefix, in any language; only the shortened forms before a
        // name of the ohm drop a letter.
        {"pl", u"5 milimetr\u00f3w", 5.0f},
        {"pt_BR", u"5 quilogramas", 5.0f},
        {"pt_BR", u"5 quilwatts", 5.0f},
        {"fr", u"5 m\u00e9gawattheure", 5e6f},
        {"fr", u"5 m\u00e9gots", 5.0f},
        {"de", u"5 Mikrofon", 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseQuantity(c.text, kComma), c.value) << c.language << " " << Printable(c.text);
    }
}

}  // namespace
