#include "calculation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <random>
#include <regex>
#include <string>

namespace {

std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// Texts that exercise the reader: random UTF-16 code units of every kind, lone surrogates among
// them, mixed with fragments that look like numbers, at lengths up to tens of thousands.
std::u16string RandomFieldText(std::mt19937& rng) {
    static const std::u16string kFragments[] = {
        u"0",      u"1",           u"9",   u"12",   u".",      u"e",          u"E",
        u"-",      u"+",           u" ",   u"\t",   u"e-",     u"2147483647", u"99999999999",
        u"1e-9",   u"0.000000001", u"e38", u"e-45", u"\xd800", u"\xdfff",     u"\u00a0",
        u"\uff11", u"\0",          u"V",   u"inf",  u"nan"};
    std::uniform_int_distribution<int> pick(0, 2);
    std::uniform_int_distribution<std::size_t> fragment(0, std::size(kFragments) - 1);
    std::uniform_int_distribution<unsigned> unit(0, 0xFFFF);
    const std::size_t length = std::uniform_int_distribution<int>(0, 7)(rng) == 0
                                   ? std::uniform_int_distribution<std::size_t>(0, 40000)(rng)
                                   : std::uniform_int_distribution<std::size_t>(0, 24)(rng);
    std::u16string text;
    while (text.size() < length) {
        if (pick(rng) == 0) {
            text += static_cast<char16_t>(unit(rng));
        } else {
            text += kFragments[fragment(rng)];
        }
    }
    return text;
}

TEST(Calculate, EveryTextGivesFourPlainFiniteNumbers) {
    const std::regex shape(R"(^-?\d+\.\d{5}$)");
    std::mt19937 rng(8675309);
    for (int i = 0; i < 3000; ++i) {
        const FieldTexts in{RandomFieldText(rng), RandomFieldText(rng), RandomFieldText(rng),
                            RandomFieldText(rng)};
        for (const auto& text : CalculateTexts(in)) {
            ASSERT_TRUE(std::regex_match(Narrow(text), shape)) << Narrow(text);
        }
    }
}

// A second press reads the five-decimal texts the first one wrote. For these inputs it must give
// the same texts back; in general it need not, since five decimals drop digits of small values.
TEST(Calculate, PressedAgainOnItsOwnResultsGivesTheSameTexts) {
    const FieldTexts cases[] = {
        {u"", u"10", u"3", u""},
        {u"", u"1000", u"1", u""},
    };
    const FieldTexts expected[] = {
        {u"33.33333", u"10.00000", u"3.00000", u"3.33333"},
        {u"1000000.00000", u"1000.00000", u"1.00000", u"1000.00000"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FieldTexts first = CalculateTexts(cases[i]);
        EXPECT_EQ(first, expected[i]);
        EXPECT_EQ(CalculateTexts(first), expected[i]);
    }
}

TEST(Calculate, ReadsDecimalsNotJustWholeNumbers) {
    const FieldTexts got = CalculateTexts({u"", u"12.9", u"4", u""});
    EXPECT_EQ(got, (FieldTexts{u"41.60250", u"12.90000", u"4.00000", u"3.22500"}));
}

// Qt sets the user's locale at start-up; in German the decimal separator is a comma. Neither the
// reading nor the writing may follow it.
TEST(Calculate, IgnoresACommaDecimalLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale must be generated (the test set-up does so)";
    std::locale::global(std::locale("de_DE.UTF-8"));
    const FieldTexts got = CalculateTexts({u"", u"12.5", u"2,5", u""});
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    // "2,5" reads as 2 in every locale; "12.5" as twelve and a half.
    EXPECT_EQ(got, (FieldTexts{u"78.12500", u"12.50000", u"2.00000", u"6.25000"}));
}

}  // namespace
