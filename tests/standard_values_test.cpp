// The standard resistor values nearest to a resistance, and the power rating for a dissipation.
#include "solver/standard_values.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/float_from_chars.h"
#include "solver/quantity_text.h"

namespace {

struct NearestCase {
    float ohms;
    int series;
    float nearest;
};

TEST(NearestStandardValue, FindsTheNearestOverEveryDecade) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const NearestCase cases[] = {
        // The examples people meet: 600 Ω for 20 mA from 12 V, and 4k7.
        {600, 24, 620},
        {600, 96, 604},
        {4700, 24, 4700},
        {4700, 96, 4750},
        {600, 12, 560},
        // Across a decade's end, up and down.
        {9900, 96, 10000},
        {9.5f, 24, 9.1f},
        {9.6f, 24, 10},
        {0.0096f, 12, 0.01f},
        {1.01f, 96, 1.0f},
        {0.99f, 24, 1.0f},
        {100, 96, 100},
        {99.9f, 6, 100},
        // Below one ohm, and the values the rounded formula gets wrong.
        {0.047f, 24, 0.047f},
        {0.05f, 24, 0.051f},
        {2.75f, 24, 2.7f},
        {3.05f, 24, 3.0f},
        {3.2f, 24, 3.3f},
        {3.7f, 24, 3.6f},
        {4.0f, 24, 3.9f},
        {4.4f, 24, 4.3f},
        {8.3f, 24, 8.2f},
        {4.6f, 24, 4.7f},
        {8.6f, 24, 8.2f},
        // A value halfway between two goes to the lower one.
        {49, 24, 47},
        {12.5f, 24, 12},
        {23, 24, 22},
        {1050, 24, 1000},
        {955, 24, 910},
        {101, 96, 100},
        {0.125f, 24, 0.12f},
        // A float a hair either side of halfway goes its own way.
        {std::nextafter(49.0f, 100.0f), 24, 51},
        {std::nextafter(49.0f, 0.0f), 24, 47},
        // E6 and E48 are every fourth and every second value.
        {2.0f, 6, 2.2f},
        {2.0f, 48, 1.96f},
        {2.02f, 48, 2.05f},
        {5.0f, 6, 4.7f},
        {7.5f, 12, 6.8f},
        // The smallest and largest values a field holds.
        {ParseQuantity(u"1e-9"), 24, 1e-9f},
        {ParseQuantity(u"1e-9"), 96, 1e-9f},
        {2147483648.0f, 24, 2.2e9f},
        {2147483648.0f, 96, 2.15e9f},
        // Far outside them still, over every decade a float has.
        {1e-30f, 24, 1e-30f},
        {3.3e30f, 24, 3.3e30f},
        {1e-45f, 24, 1e-45f},
        {std::numeric_limits<float>::max(), 24, 3.3e38f},
        // What is not known, and series there are none of.
        {0, 24, 0},
        {-600, 24, 0},
        {nan, 24, 0},
        {infinity, 24, 0},
        {600, 10, 0},
        {600, 0, 0},
    };
    for (const NearestCase& c : cases) {
        EXPECT_EQ(NearestStandardValue(c.ohms, c.series), c.nearest)
            << c.ohms << " in E" << c.series;
    }
}

// The value of a series, as whole digits times a power of ten with no trailing zero.
std::pair<std::uint64_t, int> Normalised(std::uint64_t digits, int exponent) {
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return {digits, exponent};
}

// Against a search of every candidate of five decades around, with the distances in long double:
// the same digits and exponent, and the float nearest to them. Values whose two nearest
// candidates are too close to call there are left to the table above.
TEST(NearestStandardValue, AgreesWithASearchOfEveryDecade) {
    const auto series_digits = [](int series) {
        static constexpr std::array<std::uint64_t, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20,
                                                               22, 24, 27, 30, 33, 36, 39, 43,
                                                               47, 51, 56, 62, 68, 75, 82, 91};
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
    std::uniform_int_distribution<std::uint32_t> pattern(std::bit_cast<std::uint32_t>(1e-12f),
                                                         std::bit_cast<std::uint32_t>(1e12f));
    for (int series : {12, 24, 96}) {
        const std::vector<std::uint64_t> decade = series_digits(series);
        const int scale = series == 96 ? 2 : 1;
        for (int i = 0; i < 20000; ++i) {
            const float ohms = std::bit_cast<float>(pattern(rng));
            const int d = static_cast<int>(std::floor(std::log10(ohms)));
            std::pair<std::uint64_t, int> best;
            long double bestDistance = std::numeric_limits<long double>::infinity();
            long double secondDistance = bestDistance;
            for (int k = d - 2; k <= d + 2; ++k) {
                for (std::uint64_t m : decade) {
                    const long double candidate = m * std::pow(10.0L, k - scale);
                    const long double distance = std::fabs(candidate - ohms);
                    if (distance < bestDistance) {
                        secondDistance = bestDistance;
                        best = {m, k - scale};
                        bestDistance = distance;
                    } else if (distance < secondDistance) {
                        secondDistance = distance;
                    }
                }
            }
            if (secondDistance - bestDistance <= 1e-15L * ohms) {
                continue;
            }
            const StandardValue got = NearestStandard(ohms, series);
            ASSERT_EQ(Normalised(got.digits, got.exponent), Normalised(best.first, best.second))
                << ohms << " in E" << series;
            const std::string decimal =
                std::to_string(best.first) + "e" + std::to_string(best.second);
            float nearest = 0.0f;
            FloatFromChars(decimal.data(), decimal.data() + decimal.size(), nearest);
            ASSERT_EQ(got.value, nearest) << decimal;
            ASSERT_EQ(got.value, NearestStandardValue(ohms, series));
        }
    }
}

// The written standard value is what FormatQuantity writes of its float.
TEST(WriteDecimal, WritesWhatFormatQuantityWritesOfTheFloat) {
    std::mt19937 rng(4700);
    std::uniform_int_distribution<std::uint32_t> pattern(std::bit_cast<std::uint32_t>(1e-30f),
                                                         std::bit_cast<std::uint32_t>(1e30f));
    for (int i = 0; i < 50000; ++i) {
        const float ohms = std::bit_cast<float>(pattern(rng));
        for (int series : {24, 96}) {
            const StandardValue s = NearestStandard(ohms, series);
            std::array<char16_t, kWrittenRoom + 1> text;
            const std::size_t length = WriteDecimal(s.digits, s.exponent, kUnitOhms, text);
            ASSERT_EQ(std::u16string_view(text.data(), length), FormatQuantity(s.value, kUnitOhms))
                << ohms;
        }
    }
}

TEST(StandardPowerRating, GivesTheSmallestRatingWithTwiceTheMargin) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::array<std::array<float, 2>, 18> cases = {{
        {0.030638298f, 0.125f},
        {0.0625f, 0.125f},
        {std::nextafter(0.0625f, 1.0f), 0.25f},
        {0.24f, 0.5f},
        {0.25f, 0.5f},
        {0.26f, 1},
        {0.5f, 1},
        {1, 2},
        {2.4f, 5},
        {5, 10},
        {12.5f, 25},
        {std::nextafter(12.5f, 13.0f), 0},
        {2300, 0},
        {1e-27f, 0.125f},
        {std::numeric_limits<float>::max(), 0},
        {0, 0},
        {-1, 0},
        {nan, 0},
    }};
    for (const auto& [watts, rating] : cases) {
        EXPECT_EQ(StandardPowerRating(watts), rating) << watts;
    }
}

}  // namespace
