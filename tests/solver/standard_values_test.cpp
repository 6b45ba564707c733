// The standard resistor values nearest to a resistance, and the power rating for a dissipation,
// both decided on the value as the program shows it.
#include "solver/standard_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "solver/decimal_to_float.h"
#include "solver/fields.h"
#include "solver/quantity_writer.h"
#include "test_text.h"

namespace {

// "4.75", "1e-9", "2147480000" as a decimal, trailing zeros dropped.
Decimal D(std::string_view text) {
    Decimal d;
    int fraction = -1;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            fraction = 0;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<std::uint32_t>(text[i] - '0');
        if (fraction >= 0) {
            ++fraction;
        }
    }
    if (i < text.size()) {
        std::from_chars(text.data() + i + 1, text.data() + text.size(), d.exponent);
    }
    d.exponent -= fraction > 0 ? fraction : 0;
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

std::string Show(Decimal d) {
    return std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

Decimal Normalised(const StandardValue& s) {
    Decimal d{s.digits, s.exponent};
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

TEST(NearestStandard, FindsTheNearestOverEveryDecade) {
    struct Case {
        const char* ohms;
        int series;
        const char* nearest;  // "" for none
    };
    const Case cases[] = {
        // The examples people meet: 600 Ω for 20 mA from 12 V, and 4k7.
        {"600", 24, "620"},
        {"600", 96, "604"},
        {"4700", 24, "4700"},
        {"4700", 96, "4750"},
        {"600", 12, "560"},
        // Across a decade's end, up and down.
        {"9900", 96, "10000"},
        {"9.5", 24, "9.1"},
        {"9.6", 24, "10"},
        {"0.0096", 12, "0.01"},
        {"0.99", 24, "1"},
        {"100", 96, "100"},
        {"99.9", 6, "100"},
        {"999999", 24, "1000000"},
        // Below one ohm, and the values the rounded formula gets wrong.
        {"0.047", 24, "0.047"},
        {"0.05", 24, "0.051"},
        {"2.75", 24, "2.7"},
        {"3.05", 24, "3"},
        {"3.2", 24, "3.3"},
        {"3.7", 24, "3.6"},
        {"4", 24, "3.9"},
        {"4.4", 24, "4.3"},
        {"8.3", 24, "8.2"},
        {"4.6", 24, "4.7"},
        {"8.6", 24, "8.2"},
        // A value halfway between two goes to the lower one, exactly.
        {"49", 24, "47"},
        {"4.9", 24, "4.7"},
        {"3.15", 24, "3"},
        {"9.55", 24, "9.1"},
        {"12.5", 24, "12"},
        {"23", 24, "22"},
        {"1050", 24, "1000"},
        {"955", 24, "910"},
        {"101", 96, "100"},
        {"1.01", 96, "1"},
        {"0.125", 24, "0.12"},
        // A hair either side of halfway goes its own way.
        {"49.0001", 24, "51"},
        {"48.9999", 24, "47"},
        {"4.90001", 24, "5.1"},
        // E6 and E48 are every fourth and every second value.
        {"2", 6, "2.2"},
        {"2", 48, "1.96"},
        {"2.02", 48, "2.05"},
        {"5", 6, "4.7"},
        {"7.5", 12, "6.8"},
        // Nine digits at the most, over every decade.
        {"123456789", 96, "124000000"},
        {"1e-9", 24, "1e-9"},
        {"2.14748e9", 24, "2.2e9"},
        {"2.14748e9", 96, "2.15e9"},
        {"1e-30", 24, "1e-30"},
        {"3.3e30", 24, "3.3e30"},
        // No value, and series there are none of.
        {"0", 24, ""},
        {"1234567891", 24, ""},
        {"600", 10, ""},
        {"600", 0, ""},
    };
    for (const Case& c : cases) {
        const StandardValue got = NearestStandard(D(c.ohms), c.series);
        const Decimal want = D(c.nearest);
        EXPECT_EQ(Show(Normalised(got)), Show(want)) << c.ohms << " in E" << c.series;
    }
}

// Against a search of every candidate of three decades around, with exact distances in whole
// units: the same digits and exponent, and the float nearest to them.
TEST(NearestStandard, AgreesWithASearchOfEveryDecade) {
    static constexpr std::array<std::uint64_t, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20,
                                                           22, 24, 27, 30, 33, 36, 39, 43,
                                                           47, 51, 56, 62, 68, 75, 82, 91};
    const auto seriesDigits = [](int series) {
        std::vector<std::uint64_t> digits;
        if (series == 96) {
            for (int n = 0; n < 96; ++n) {
                // The E96 formula, which that series follows exactly.
                digits.push_back(
                    static_cast<std::uint64_t>(std::round(100 * std::pow(10.0L, n / 96.0L))));
            }
        } else {
            for (std::size_t n = 0; n < kE24.size(); n += 24 / static_cast<std::size_t>(series)) {
                digits.push_back(kE24[n]);
            }
        }
        return digits;
    };
    std::mt19937 rng(60063);
    std::uniform_int_distribution<std::uint32_t> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-20, 10);
    for (int series : {12, 24, 96}) {
        const std::vector<std::uint64_t> decade = seriesDigits(series);
        const int scale = series == 96 ? 2 : 1;
        for (int i = 0; i < 20000; ++i) {
            // Short decimals, where ties are common, as often as six-digit ones.
            const Decimal ohms{i % 2 ? digits(rng) : digits(rng) % 1000 + 1, exponent(rng)};
            int count = 0;
            for (std::uint32_t rest = ohms.digits; rest != 0; rest /= 10) {
                ++count;
            }
            const int d = ohms.exponent + count - 1;  // the decade of the first digit
            // Everything in units of 10^(d - 12): the value, and candidates from d - 1 to d + 1.
            const auto units = [d](std::uint64_t n, int e) {
                for (int k = e; k > d - 12; --k) {
                    n *= 10;
                }
                return n;
            };
            const std::uint64_t value = units(ohms.digits, ohms.exponent);
            std::pair<std::uint64_t, int> best;
            std::uint64_t bestDistance = UINT64_MAX;
            for (int k = d - 1; k <= d + 1; ++k) {
                for (std::uint64_t m : decade) {
                    const std::uint64_t candidate = units(m, k - scale);
                    const std::uint64_t distance =
                        candidate > value ? candidate - value : value - candidate;
                    // Strictly nearer only: of two at the same distance, the lower came first.
                    if (distance < bestDistance) {
                        best = {m, k - scale};
                        bestDistance = distance;
                    }
                }
            }
            const StandardValue got = NearestStandard(ohms, series);
            Decimal want{static_cast<std::uint32_t>(best.first), best.second};
            while (want.digits % 10 == 0) {
                want.digits /= 10;
                ++want.exponent;
            }
            ASSERT_EQ(Show(Normalised(got)), Show(want)) << Show(ohms) << " in E" << series;
        }
    }
}

// The written standard value is what FormatQuantity writes of its float.
TEST(WriteDecimal, WritesWhatFormatQuantityWritesOfTheFloat) {
    std::mt19937 rng(4700);
    std::uniform_int_distribution<std::uint32_t> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-36, 30);
    for (int i = 0; i < 50000; ++i) {
        const Decimal ohms{digits(rng), exponent(rng)};
        for (int series : {24, 96}) {
            const StandardValue s = NearestStandard(ohms, series);
            std::array<char16_t, kWrittenRoom + 1> text;
            const std::size_t length =
                WriteDecimal({s.digits, s.exponent}, kUnitOhms, text, kPoint);
            ASSERT_EQ(std::u16string_view(text.data(), length),
                      FormatQuantity(FloatOf(Decimal{s.digits, s.exponent}), kUnitOhms, kPoint))
                << Show(ohms);
        }
    }
}

TEST(DeviationInTenthsOfPercent, RoundsTheExactRatio) {
    struct Case {
        const char* value;
        StandardValue standard;
        int tenths;
    };
    const Case cases[] = {
        {"600", {62, 1}, 33},   {"600", {604, 0}, 7},    {"4700", {475, 1}, 11},
        {"4700", {47, 2}, 0},   {"4.9", {47, -1}, -41},  {"2.21", {22, -1}, -5},
        {"2000", {2001, 0}, 1}, {"2000", {1999, 0}, -1}, {"9.9", {10, 0}, 10},
        {"10.5", {10, 0}, -48}, {"0", {10, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviationInTenthsOfPercent(D(c.value), c.standard), c.tenths) << c.value;
    }
}

// Against whole-number arithmetic on both decimals at a common exponent, for every nearest
// value of many six-digit values: the rounding of the ratio must never be off by one.
TEST(DeviationInTenthsOfPercent, MatchesWholeNumberArithmetic) {
    std::mt19937 rng(620);
    std::uniform_int_distribution<std::uint32_t> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-6, 6);
    for (int i = 0; i < 200000; ++i) {
        const Decimal value{digits(rng), exponent(rng)};
        for (int series : {24, 96}) {
            const StandardValue standard = NearestStandard(value, series);
            const int common = std::min(value.exponent, standard.exponent);
            std::uint64_t v = value.digits;
            std::uint64_t p = standard.digits;
            for (int e = common; e < value.exponent; ++e) {
                v *= 10;
            }
            for (int e = common; e < standard.exponent; ++e) {
                p *= 10;
            }
            const std::uint64_t difference = v > p ? v - p : p - v;
            const auto tenths = static_cast<int>((2000 * difference + v) / (2 * v));
            ASSERT_EQ(DeviationInTenthsOfPercent(value, standard), p >= v ? tenths : -tenths)
                << value.digits << "e" << value.exponent << " in E" << series;
        }
    }
}

// The one call a readout makes names what the separate questions answer, and nothing outside
// the range.
TEST(StandardPartsOf, AnswersAsTheSeparateQuestions) {
    std::mt19937 rng(47);
    std::uniform_int_distribution<std::uint32_t> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-9, 9);
    for (int i = 0; i < 100000; ++i) {
        const Decimal ohms{digits(rng), exponent(rng)};
        const std::optional<StandardParts> parts = StandardPartsOf(ohms);
        ASSERT_EQ(parts.has_value(), IsInStandardRange(ohms)) << Show(ohms);
        if (!parts) {
            continue;
        }
        for (const auto& [series, got, tenths] : {std::tuple(12, parts->e12, parts->e12Tenths),
                                                  std::tuple(24, parts->e24, parts->e24Tenths),
                                                  std::tuple(96, parts->e96, parts->e96Tenths)}) {
            const StandardValue want = NearestStandard(ohms, series);
            ASSERT_EQ(Show(Normalised(got)), Show(Normalised(want))) << Show(ohms);
            ASSERT_EQ(tenths, DeviationInTenthsOfPercent(ohms, want)) << Show(ohms);
        }
    }
}

TEST(NextStandardAbove, StepsToTheNextValueOfTheSeries) {
    struct Case {
        StandardValue value;
        int series;
        const char* next;  // "" for none
    };
    const Case cases[] = {
        {{82, 0}, 24, "91"},     {{82, 0}, 12, "100"},   {{91, 0}, 24, "100"},
        {{845, -1}, 96, "86.6"}, {{976, 0}, 96, "1000"}, {{56, 1}, 12, "680"},
        {{8200, -2}, 24, "91"},  {{1, 3}, 6, "1500"},    {{10, -1}, 48, "1.05"},
        {{82, 0}, 96, ""},       {{84, 0}, 24, ""},      {{82, 0}, 10, ""},
        {{0, 0}, 24, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(Normalised(NextStandardAbove(c.value, c.series))), Show(D(c.next)))
            << c.value.digits << "e" << c.value.exponent << " in E" << c.series;
    }
}

TEST(IsInStandardRange, IsFromOneOhmToTenMegohms) {
    for (const char* sold : {"1", "1.00001", "600", "9.99999e6", "10000000"}) {
        EXPECT_TRUE(IsInStandardRange(D(sold))) << sold;
    }
    for (const char* none : {"0.999999", "150e-6", "10000100", "22e6", "1e-9", "0"}) {
        EXPECT_FALSE(IsInStandardRange(D(none))) << none;
    }
}

// Each rating's edge: twice the power at the rating takes it, a last digit more the next one.
constexpr std::u16string_view kAbove = u"above";
constexpr std::u16string_view kNone = u"none";

// A rating found as the program names it, or above them all, or none.
std::u16string_view Named(std::optional<std::size_t> found) {
    return !found ? kNone : *found == kPowerRatings.size() ? kAbove : kPowerRatings[*found].written;
}

TEST(PowerRatingOf, GivesTheSmallestRatingWithTwiceTheMargin) {
    const std::pair<const char*, std::u16string_view> cases[] = {
        {"0.0306383", u"1/8 W"}, {"0.0625", u"1/8 W"},   {"0.0625001", u"1/4 W"},
        {"0.125", u"1/4 W"},     {"0.125001", u"1/2 W"}, {"0.24", u"1/2 W"},
        {"0.25", u"1/2 W"},      {"0.250001", u"1 W"},   {"0.5", u"1 W"},
        {"0.500001", u"2 W"},    {"1", u"2 W"},          {"1.00001", u"5 W"},
        {"2.5", u"5 W"},         {"2.50001", u"10 W"},   {"5", u"10 W"},
        {"5.00001", u"25 W"},    {"12.5", u"25 W"},      {"12.5001", kAbove},
        {"2300", kAbove},        {"2.14748e9", kAbove},  {"1e-9", u"1/8 W"},
        {"1e-27", u"1/8 W"},     {"0", kNone},
    };
    for (const auto& [watts, rating] : cases) {
        EXPECT_EQ(Named(PowerRatingOf(D(watts))), rating) << watts;
        EXPECT_EQ(Named(PowerRatingOf(D(watts), 7, 7)), rating) << watts;
    }
}

// A share of the power is rated exactly at each rating's edge, the share never rounded first.
TEST(PowerRatingOf, RatesAShareOfThePower) {
    struct Case {
        const char* watts;
        std::uint64_t part;
        std::uint64_t whole;
        std::u16string_view rating;
    };
    const Case cases[] = {
        // 0.24 W over 300 Ω + 300 Ω: 0.12 W each.
        {"0.24", 3000, 6000, u"1/4 W"},
        // A third of 0.1875 W is 0.0625 W, the edge of 1/8 W; a hair more is 1/4 W.
        {"0.1875", 1, 3, u"1/8 W"},
        {"0.187501", 1, 3, u"1/4 W"},
        // 1/3 of 1.5 W: twice it is 1 W.
        {"1.5", 10, 30, u"1 W"},
        {"1.50001", 10, 30, u"2 W"},
        // The smaller of 1 Ω and 10 MΩ in series takes a ten-millionth.
        {"300", 10, 100000010, u"1/8 W"},
        {"3e6", 10, 100000010, u"1 W"},
        {"2.14748e9", 100000000, 100000010, kAbove},
        // Parts far above any pair's, whose products outgrow 64 bits.
        {"1", 2000000000, 4000000000, u"1 W"},
        {"1.00001", 2000000000, 4000000000, u"2 W"},
        {"1e-30", 1, 2, u"1/8 W"},
        {"1", 0, 2, kNone},
        {"1", 1, 0, kNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Named(PowerRatingOf(D(c.watts), c.part, c.whole)), c.rating)
            << c.watts << " x " << c.part << " / " << c.whole;
    }
    // Against the comparison with every rating in the test's own exact arithmetic, for shares of
    // pairs of E24 values around every edge.
    __extension__ typedef unsigned __int128 Wide;
    std::mt19937 rng(1225);
    std::uniform_int_distribution<std::uint32_t> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-8, 3);
    std::uniform_int_distribution<std::uint64_t> tenths(10, 100000000);
    for (int n = 0; n < 100000; ++n) {
        const Decimal watts{digits(rng), exponent(rng)};
        const std::uint64_t a = tenths(rng);
        const std::uint64_t b = tenths(rng);
        // 16 x watts x a <= eighths x (a + b), watts = digits x 10^exponent.
        Wide left = Wide{16} * watts.digits * a;
        Wide right = a + b;
        for (int e = 0; e < watts.exponent; ++e) {
            left *= 10;
        }
        for (int e = watts.exponent; e < 0; ++e) {
            right *= 10;
        }
        std::size_t want = 0;
        while (want < kPowerRatings.size() && left > right * kPowerRatings[want].eighths) {
            ++want;
        }
        ASSERT_EQ(PowerRatingOf(watts, a, a + b), std::optional<std::size_t>(want))
            << watts.digits << "e" << watts.exponent << " x " << a << " / " << a + b;
    }
}

}  // namespace
