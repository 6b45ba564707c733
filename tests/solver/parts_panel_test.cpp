// The panel of parts to buy: what it names for the fields as they stand, line by line, and the
// bands it gives each resistor to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "solver/calculator.h"
#include "test_text.h"

namespace {

using enum BandColour;

std::vector<std::u16string> Lines(const Calculator& c) {
    std::vector<std::u16string> lines;
    for (const PartsLine& line : c.PartsLines()) {
        lines.emplace_back(line.text);
    }
    return lines;
}

// Expected lines, "~" for a no-break space.
std::vector<std::u16string> Expected(std::initializer_list<std::u16string_view> lines) {
    std::vector<std::u16string> out;
    for (const std::u16string_view line : lines) {
        out.push_back(NoBreak(line));
    }
    return out;
}

std::vector<std::u16string> First(std::vector<std::u16string> lines, std::size_t count) {
    lines.resize(std::min(count, lines.size()));
    return lines;
}

std::vector<BandColour> Bands(const PartsLine& line) {
    return {line.bands.View().begin(), line.bands.View().end()};
}

void Type(Calculator& c, Field field, std::u16string_view text) {
    c.Edit(field, text);
}

TEST(PartsPanel, NamesWhatToBuyFor12VoltsAt20Milliamps) {
    Calculator c;
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kAmps, u"20 mA");
    c.Calculate();
    // 620 Ω lies above 600 Ω and draws less than 20 mA: nothing more is named for it.
    EXPECT_EQ(
        Lines(c),
        Expected({u"E12 560~\u03a9 (\u22126.7~%, 21.4~mA): green, blue, brown, gold; 680~\u03a9 "
                  u"keeps it under 20~mA (17.6~mA)",
                  u"E24 620~\u03a9 (+3.3~%, 19.4~mA): blue, red, brown, gold",
                  u"E96 604~\u03a9 (+0.7~%, 19.9~mA): blue, black, yellow, black, brown",
                  u"E24 pair 300 + 300 = 600~\u03a9 (exact), 1/4~W each",
                  u"Watts: a 1/2~W resistor or larger"}));
    const auto lines = c.PartsLines();
    EXPECT_EQ(Bands(lines[0]), (std::vector{kGreen, kBlue, kBrown, kGold}));
    EXPECT_EQ(Bands(lines[1]), (std::vector{kBlue, kRed, kBrown, kGold}));
    EXPECT_EQ(Bands(lines[2]), (std::vector{kBlue, kBlack, kYellow, kBlack, kBrown}));
    EXPECT_EQ(lines[3].bands.count, 0u);
    EXPECT_EQ(lines[4].bands.count, 0u);
    // One text, a line each.
    std::u16string whole;
    for (const std::u16string& line : Lines(c)) {
        whole += (whole.empty() ? u"" : u"\n") + line;
    }
    EXPECT_EQ(c.Parts(), whole);
}

// The LED on 5 V that drops 3.3 V at 20 mA: 85 Ω, whose nearest parts below it draw more than
// 20 mA, so each series names its next value up as well.
TEST(PartsPanel, KeepsTheCurrentTheUserSetOnTheSafeSide) {
    Calculator c;
    Type(c, Field::kVolts, u"5 V - 3.3 V");
    Type(c, Field::kAmps, u"20mA");
    c.Calculate();
    EXPECT_EQ(
        Lines(c),
        Expected({u"E12 82~\u03a9 (\u22123.5~%, 20.7~mA): grey, red, black, gold; 100~\u03a9 "
                  u"keeps it under 20~mA (17~mA)",
                  u"E24 82~\u03a9 (\u22123.5~%, 20.7~mA): grey, red, black, gold; 91~\u03a9 "
                  u"keeps it under 20~mA (18.7~mA)",
                  u"E96 84.5~\u03a9 (\u22120.6~%, 20.1~mA): grey, yellow, green, gold, brown; "
                  u"86.6~\u03a9 keeps it under 20~mA (19.6~mA)",
                  u"E24 pair 10 + 75 = 85~\u03a9 (exact), 1/8~W each",
                  u"Watts: a 1/8~W resistor or larger"}));
    // The same current from Amps and Watts, with Volts solved.
    c.Clear();
    Type(c, Field::kAmps, u"20 mA");
    Type(c, Field::kWatts, u"34m");
    c.Calculate();
    EXPECT_EQ(Lines(c)[1], NoBreak(u"E24 82~\u03a9 (\u22123.5~%, 20.7~mA): grey, red, black, gold; "
                                   u"91~\u03a9 keeps it under 20~mA (18.7~mA)"));
}

// No current of the user's, no currents: a resistance typed, solved without Amps, or left behind
// by a change to Amps.
TEST(PartsPanel, NamesCurrentsOnlyForAResultOfTheUsersCurrent) {
    const std::vector<std::u16string> plain =
        Expected({u"E12 82~\u03a9 (\u22123.5~%): grey, red, black, gold",
                  u"E24 82~\u03a9 (\u22123.5~%): grey, red, black, gold",
                  u"E96 84.5~\u03a9 (\u22120.6~%): grey, yellow, green, gold, brown",
                  u"E24 pair 10 + 75 = 85~\u03a9 (exact)"});
    Calculator typed;
    Type(typed, Field::kOhms, u"85");
    EXPECT_EQ(Lines(typed), plain);

    Calculator fromPower;
    Type(fromPower, Field::kVolts, u"1.7");
    Type(fromPower, Field::kWatts, u"34m");
    fromPower.Calculate();
    EXPECT_EQ(First(Lines(fromPower), 3), First(plain, 3));

    Calculator stale;
    Type(stale, Field::kVolts, u"1.7");
    Type(stale, Field::kAmps, u"20m");
    stale.Calculate();
    Type(stale, Field::kAmps, u"25m");
    EXPECT_EQ(First(Lines(stale), 3), First(plain, 3));
}

TEST(PartsPanel, NamesThePairOnlyWhereNoSingleValueIsExactWithEachPartsRating) {
    Calculator c;
    Type(c, Field::kOhms, u"4k7");
    EXPECT_EQ(Lines(c), Expected({u"E12 4.7~k\u03a9 (exact): yellow, violet, red, gold",
                                  u"E24 4.7~k\u03a9 (exact): yellow, violet, red, gold",
                                  u"E96 4.75~k\u03a9 (+1.1~%): yellow, violet, green, brown, "
                                  u"brown"}));
    // In parallel the smaller part takes the larger share of the watt: 0.52 W needs 2 W.
    Type(c, Field::kOhms, u"1571.43");
    Type(c, Field::kWatts, u"1");
    EXPECT_EQ(Lines(c)[3],
              NoBreak(u"E24 pair 3k \u2225 3k3 = 1.57143~k\u03a9 (exact), 2~W and 1~W"));
    Type(c, Field::kWatts, u"100");
    EXPECT_EQ(Lines(c)[3],
              NoBreak(u"E24 pair 3k \u2225 3k3 = 1.57143~k\u03a9 (exact), above 25~W each"));
    EXPECT_EQ(Lines(c)[4], NoBreak(u"Watts: a power resistor rated above 25~W"));
    Type(c, Field::kOhms, u"5.7");
    Type(c, Field::kWatts, u"");
    EXPECT_EQ(Lines(c)[3], NoBreak(u"E24 pair 2R7 + 3 = 5.7~\u03a9 (exact)"));
}

TEST(PartsPanel, SaysWhereNoStandardResistorIsSoldAndHintsWhileNothingIsKnown) {
    Calculator c;
    EXPECT_EQ(c.Parts(), u"Shown once Ohms or Watts is known.");
    EXPECT_EQ(c.PartsLines().size(), 1u);
    Type(c, Field::kOhms, u"20M");
    EXPECT_EQ(Lines(c),
              Expected({u"Resistors of the standard series are not sold at 20~M\u03a9."}));
    Type(c, Field::kOhms, u"0.5");
    Type(c, Field::kWatts, u"0.25");
    EXPECT_EQ(Lines(c), Expected({u"Resistors of the standard series are not sold at 500~m\u03a9.",
                                  u"Watts: a 1/2~W resistor or larger"}));
    // What is no value names nothing.
    Type(c, Field::kOhms, u"abc");
    Type(c, Field::kWatts, u"-1");
    EXPECT_EQ(c.Parts(), u"Shown once Ohms or Watts is known.");
    Type(c, Field::kWatts, u"2");
    c.Clear();
    EXPECT_EQ(c.Parts(), u"Shown once Ohms or Watts is known.");
    // What Clear emptied and Undo puts back, the panel names again.
    ASSERT_TRUE(c.PutBack());
    EXPECT_EQ(c.Parts(), NoBreak(u"Watts: a 5~W resistor or larger"));
}

TEST(PartsPanel, WritesTheUsersDecimalMarkAndLanguage) {
    Calculator c(u',', "de");
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kAmps, u"20 mA");
    c.Calculate();
    EXPECT_EQ(Lines(c)[2],
              NoBreak(u"E96 604~\u03a9 (+0,7~%, 19,9~mA): blau, schwarz, gelb, schwarz, braun"));
}

}  // namespace
