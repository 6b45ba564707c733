// The colour code of a standard value, read back.
#include "solver/colour_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solver/standard_series.h"

namespace {

using enum BandColour;

// Trailing zeros move into the exponent, so two spellings of one value give the same text: {4700,
// 0} and {47, 2} both show as 47e2. Zero is kept out of the loop, which would otherwise never end,
// as 0 % 10 is 0.
std::string Show(const StandardValue& v) {
    std::uint32_t digits = v.digits;
    int exponent = v.exponent;
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return std::to_string(digits) + "e" + std::to_string(exponent);
}

// Reads bands as a person does: the digits, the multiplier, and the tolerance band that tells
// E96 (brown, 1 %) from E24 (gold, 5 %).
struct Read {
    StandardValue value;
    int tolerancePercent = 0;
};
// Needs at least two bands: the count is unsigned, so an empty result would wrap around in the
// subtraction and the loop would run past the colours.
Read ReadBands(const ColourBands& bands) {
    Read read;
    const std::size_t digits = bands.count - 2;
    for (std::size_t i = 0; i < digits; ++i) {
        // A digit colour's enumerator value is the digit itself, so green then blue builds 5, then
        // 56.
        const auto digit = static_cast<std::uint32_t>(bands.colours[i]);
        EXPECT_LE(digit, 9u) << "a digit band of gold or silver";
        read.value.digits = read.value.digits * 10 + digit;
    }
    const BandColour multiplier = bands.colours[digits];
    // Silver and gold stand for the exponents -2 and -1; the other colours give their own number
    // as the exponent.
    read.value.exponent = multiplier == kSilver ? -2
                          : multiplier == kGold ? -1
                                                : static_cast<int>(multiplier);
    const BandColour tolerance = bands.colours[digits + 1];
    // Other colours read as 0, which matches neither tolerance the test expects.
    read.tolerancePercent = tolerance == kGold ? 5 : tolerance == kBrown ? 1 : 0;
    return read;
}

TEST(BandsOf, EveryValueFromOneOhmToTenMegohmsReadsBack) {
    struct Series {
        int series;
        std::vector<std::uint32_t> decade;
        std::size_t bands;
        int tolerance;
    };
    std::vector<std::uint32_t> e12;
    // Every second E24 value, starting with the first, makes up E12.
    for (std::size_t i = 0; i < kE24.size(); i += 2) {
        e12.push_back(kE24[i]);
    }
    const Series all[] = {
        {12, e12, 4, 5},
        {24, {kE24.begin(), kE24.end()}, 4, 5},
        {96, {kE96.begin(), kE96.end()}, 5, 1},
    };
    for (const Series& s : all) {
        // Brings each decade's first value to a power of ten: 100e-2 with three digits and 10e-1
        // with two are both 1 Ω in decade 0.
        const int shift = s.series == 96 ? 2 : 1;
        std::size_t count = 0;
        for (int decade = 0; decade <= 7; ++decade) {
            for (std::uint32_t digits : s.decade) {
                const StandardValue value{digits, decade - shift};
                if (decade == 7 && digits != s.decade.front()) {
                    break;  // 10 MΩ is the last
                }
                const ColourBands bands = BandsOf(value, s.series);
                // Has to stop the test on a mismatch, because ReadBands relies on the count.
                ASSERT_EQ(bands.count, s.bands) << Show(value) << " in E" << s.series;
                const Read read = ReadBands(bands);
                EXPECT_EQ(Show(read.value), Show(value)) << "E" << s.series;
                EXPECT_EQ(read.tolerancePercent, s.tolerance) << Show(value);
                ++count;
            }
        }
        // Seven full decades and the single 10 MΩ: 24 * 7 + 1 = 169 values for E24. This catches a
        // loop that ended early.
        EXPECT_EQ(count, s.decade.size() * 7 + 1) << "E" << s.series;
    }
}

TEST(BandsOf, NamesTheColoursOfTheCode) {
    struct Case {
        StandardValue value;
        int series;
        std::vector<BandColour> bands;
    };
    const Case cases[] = {
        {{56, 1}, 12, {kGreen, kBlue, kBrown, kGold}},
        {{62, 1}, 24, {kBlue, kRed, kBrown, kGold}},
        {{604, 0}, 96, {kBlue, kBlack, kYellow, kBlack, kBrown}},
        {{47, -1}, 24, {kYellow, kViolet, kGold, kGold}},
        {{10, -1}, 24, {kBrown, kBlack, kGold, kGold}},
        {{100, -2}, 96, {kBrown, kBlack, kBlack, kSilver, kBrown}},
        {{82, 0}, 24, {kGrey, kRed, kBlack, kGold}},
        {{10, 6}, 24, {kBrown, kBlack, kBlue, kGold}},
        {{100, 5}, 96, {kBrown, kBlack, kBlack, kGreen, kBrown}},
        // The same value however its digits are given.
        {{4700, 0}, 24, {kYellow, kViolet, kRed, kGold}},
        {{1, 3}, 96, {kBrown, kBlack, kBlack, kBrown, kBrown}},
        {{91, 9}, 24, {kWhite, kBrown, kWhite, kGold}},
        // None: too many digits, beyond silver or white, or a series without a code here.
        {{475, 0}, 24, {}},
        {{47, -3}, 24, {}},
        {{47, 10}, 24, {}},
        {{47, 0}, 6, {}},
        {{0, 0}, 24, {}},
    };
    for (const Case& c : cases) {
        const ColourBands got = BandsOf(c.value, c.series);
        // Whole vectors are compared, so a missing or extra band fails too, and an empty list
        // demands that no bands come back.
        EXPECT_EQ(std::vector<BandColour>(got.View().begin(), got.View().end()), c.bands)
            << Show(c.value) << " in E" << c.series;
    }
}

}  // namespace
