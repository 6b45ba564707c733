// The calculator model: whose each field's text is, which typed pair decides, what is written
// back, the readouts and the status line, as a user meets them through the dialog.
#include "solver/calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <random>
#include <stdexcept>
#include <string>

#include "test_text.h"

namespace {

struct Shown {
    std::u16string volts, amps, ohms, watts;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << Printable(s.volts) << " | " << Printable(s.amps) << " | " << Printable(s.ohms)
        << " | " << Printable(s.watts) << "}";
}

Shown Texts(const Calculator& c) {
    return {std::u16string(c.Text(Field::kVolts)), std::u16string(c.Text(Field::kAmps)),
            std::u16string(c.Text(Field::kOhms)), std::u16string(c.Text(Field::kWatts))};
}

Shown Readouts(const Calculator& c) {
    return {std::u16string(c.Readout(Field::kVolts)), std::u16string(c.Readout(Field::kAmps)),
            std::u16string(c.Readout(Field::kOhms)), std::u16string(c.Readout(Field::kWatts))};
}

// Types into a field as the user would: the field has the focus while its text changes.
void Type(Calculator& c, Field field, std::u16string_view text) {
    c.Focus(field);
    c.Edit(field, text);
    c.Leave(field);
}

TEST(ChooseDecidingPair, TakesTheMostChangedPairAndThenTheRulesOrder) {
    constexpr bool o = false;
    constexpr bool x = true;
    struct Case {
        FieldFlags known;  // volts, amps, ohms, watts
        FieldFlags changed;
        std::optional<std::size_t> pair;
    };
    const Case cases[] = {
        // A first Calculate: every typed field is new, so the rules' order decides.
        {{x, x, x, x}, {x, x, x, x}, 0},  // volts and ohms
        {{x, x, o, x}, {x, x, o, x}, 1},  // volts and amps
        {{x, o, o, x}, {x, o, o, x}, 2},  // volts and watts
        {{o, x, x, x}, {o, x, x, x}, 3},  // ohms and amps
        {{o, x, o, x}, {o, x, o, x}, 4},  // amps and watts
        {{o, o, x, x}, {o, o, x, x}, 5},  // ohms and watts
        // The value just typed joins the pair; between two such pairs, the rules' order.
        {{x, x, x, o}, {o, x, o, o}, 1},
        {{o, x, x, x}, {o, o, o, x}, 4},
        {{x, o, x, x}, {o, o, o, x}, 2},
        // Two new values outweigh one, even against the rules' order.
        {{x, x, x, x}, {o, x, o, x}, 4},
        // Nothing new: the first known pair, as before.
        {{x, x, x, o}, {o, o, o, o}, 0},
        // A changed value that is not known takes no part.
        {{x, o, x, o}, {o, x, o, o}, 0},
        // Fewer than two known values.
        {{o, o, o, o}, {x, x, x, x}, std::nullopt},
        {{o, x, o, o}, {o, x, o, o}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDecidingPair(c.known, c.changed), c.pair)
            << testing::PrintToString(c.known) << " " << testing::PrintToString(c.changed);
    }
}

// Each row follows the one before, as a user goes through them.
TEST(Calculator, KeepsWhatWasTypedAndFillsInTheRest) {
    Calculator c;
    EXPECT_EQ(c.Status(), kStartStatus);

    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4k7");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"2.55319 mA", u"4k7", u"30.6383 mW"}));
    EXPECT_EQ(c.Status(), u"Solved from Volts and Ohms. Watts: a 1/8 W resistor or larger.");
    EXPECT_TRUE(c.IsResult(Field::kAmps) && c.IsResult(Field::kWatts));
    EXPECT_FALSE(c.IsResult(Field::kVolts) || c.IsResult(Field::kOhms));

    // What-if: a new current decides with the voltage, and the resistance follows.
    Type(c, Field::kAmps, u"10m");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
    const std::u16string_view parts =
        u" Ohms: E24 1.2 k\u03a9 (exact), E96 1.21 k\u03a9 (+0.8 %). Watts: a 1/4 W resistor or "
        u"larger.";
    EXPECT_EQ(c.Status(),
              u"Solved from Volts and Amps. Replaced your Ohms 4k7." + std::u16string(parts));
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
    EXPECT_EQ(c.Status(), u"Solved from Volts and Amps." + std::u16string(parts));

    // Three typed values: the rules' first pair decides and the third is replaced.
    c.Clear();
    Type(c, Field::kWatts, u"100");
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"3 A", u"4", u"36 W"}));
    EXPECT_EQ(c.Status(),
              u"Solved from Volts and Ohms. Replaced your Watts 100. Watts: more than "
              u"25 W: a power resistor.");

    // Small values survive a second press: results are not read back in.
    for (const auto& [typed, shown] : {
             std::pair{std::array{u"", u"12.3m", u"1m"},
                       Shown{u"12.3 \u00b5V", u"12.3m", u"1m", u"151.29 nW"}},
             std::pair{std::array{u"5k", u"100n", u""},
                       Shown{u"5k", u"100n", u"50 G\u03a9", u"500 \u00b5W"}},
         }) {
        c.Clear();
        if (*typed[0])
            Type(c, Field::kVolts, typed[0]);
        Type(c, Field::kAmps, typed[1]);
        if (*typed[2])
            Type(c, Field::kOhms, typed[2]);
        c.Calculate();
        EXPECT_EQ(Texts(c), shown);
        c.Calculate();
        EXPECT_EQ(Texts(c), shown);
    }
    EXPECT_EQ(c.Status(),
              u"Solved from Volts and Amps. Ohms: E24 51 G\u03a9 (+2.0 %), E96 49.9 G\u03a9 "
              u"(\u22120.2 %). Watts: a 1/8 W resistor or larger.");

    // Fewer than two known values: nothing is written, and the status says why.
    c.Clear();
    Type(c, Field::kVolts, u"\u221212");
    Type(c, Field::kOhms, u"4k7");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"\u221212", u"", u"4k7", u""}));
    EXPECT_EQ(c.Status(), u"Two known values needed: only Ohms is known. Volts has no number.");

    // A field the user emptied is filled in without a word.
    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    Type(c, Field::kWatts, u"100");
    Type(c, Field::kWatts, u" ");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"3 A", u"4", u"36 W"}));
    EXPECT_EQ(c.Status(), u"Solved from Volts and Ohms. Watts: more than 25 W: a power resistor.");

    c.Clear();
    EXPECT_EQ(Texts(c), Shown{});
    EXPECT_EQ(Readouts(c), (Shown{u"unknown", u"unknown", u"unknown", u"unknown"}));
    EXPECT_EQ(c.Status(), kStartStatus);
}

// Typing into each field updates that field's own readout, in its own unit, and no other.
TEST(Calculator, TypingShowsTheReadingInThatFieldsReadoutAndStatus) {
    struct Case {
        Field field;
        const char16_t* typed;
        const char16_t* readout;
        const char16_t* status;
    };
    const Case cases[] = {
        {Field::kVolts, u"1.5 V", u"1.5 V", u"Volts: 1.5 V"},
        {Field::kAmps, u"220mA", u"220 mA", u"Amps: 220 mA"},
        {Field::kOhms, u"4k7", u"4.7 k\u03a9; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)",
         u"Ohms: 4.7 k\u03a9; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)"},
        {Field::kWatts, u"0.25", u"250 mW; a 1/2 W resistor or larger",
         u"Watts: 250 mW; a 1/2 W resistor or larger"},
    };
    for (const Case& k : cases) {
        Calculator c;
        c.Focus(k.field);
        c.Edit(k.field, k.typed);
        for (Field f : kFields) {
            EXPECT_EQ(c.Readout(f), f == k.field ? k.readout : u"unknown") << Printable(k.typed);
        }
        EXPECT_EQ(c.Status(), k.status);
    }
}

// What the status line says of a field's text while the field has the focus.
TEST(Calculator, StatusTellsHowAFieldWasRead) {
    struct Case {
        Field field;
        const char16_t* typed;
        const char16_t* status;
    };
    const Case cases[] = {
        // The field's own unit is no news; anything else that was left is named.
        {Field::kVolts, u"12 V", u"Volts: 12 V"},
        {Field::kVolts, u"230 volts", u"Volts: 230 V"},
        {Field::kAmps, u"12 V", u"Amps: 12 A, ignoring \"V\""},
        {Field::kAmps, u"100 microamps", u"Amps: 100 \u00b5A"},
        {Field::kOhms, u"4.7 k\u2126",
         u"Ohms: 4.7 k\u03a9; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)"},
        {Field::kOhms, u"10 kOhms ",
         u"Ohms: 10 k\u03a9; E24 10 k\u03a9 (exact), E96 10 k\u03a9 (exact)"},
        {Field::kOhms, u"4k7 x",
         u"Ohms: 4.7 k\u03a9, ignoring \"x\"; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)"},
        {Field::kWatts, u"5 Watts", u"Watts: 5 W; a 10 W resistor or larger"},
        {Field::kVolts, u"5-2", u"Volts: 5 V, ignoring \"-2\""},
        {Field::kVolts, u"1,5", u"Volts: 1.5 V"},
        {Field::kVolts, u"2 147 483 647 V", u"Volts: 2.1474836 GV"},
        {Field::kVolts, u"230 mains", u"Volts: 230 V, ignoring \"mains\""},
        {Field::kVolts, u"2 kilograms", u"Volts: 2 kV, ignoring \"grams\""},
        {Field::kVolts, u"1 and a very long tail of words",
         u"Volts: 1 V, ignoring \"and a very long \u2026\""},
        {Field::kVolts, u"1 x\ny", u"Volts: 1 V, ignoring \"x\ufffdy\""},
        // Why a value does not count.
        {Field::kVolts, u"   ", u"Volts: empty"},
        {Field::kVolts, u"abc", u"Volts: no number"},
        {Field::kAmps, u"-3", u"Amps: only values above zero count"},
        {Field::kAmps, u"0", u"Amps: only values above zero count"},
        {Field::kOhms, u"1p", u"Ohms: below 1 n\u03a9, read as 0"},
        {Field::kWatts, u"5G",
         u"Watts: above the limit, read as 2.1474836 GW; more than 25 W: a power resistor"},
    };
    for (const Case& k : cases) {
        Calculator c;
        c.Focus(k.field);
        c.Edit(k.field, k.typed);
        EXPECT_EQ(c.Status(), k.status) << Printable(k.typed);
    }
}

TEST(Calculator, StatusFollowsTheFocusNotChangesMadeElsewhere) {
    Calculator c;
    // A change made while the field has no focus (by assistive software, say) leaves the status.
    c.Edit(Field::kVolts, u"12");
    EXPECT_EQ(c.Status(), kStartStatus);
    // Taking the focus shows what a non-empty field holds; an empty one leaves the status alone.
    c.Focus(Field::kVolts);
    EXPECT_EQ(c.Status(), u"Volts: 12 V");
    c.Leave(Field::kVolts);
    c.Focus(Field::kOhms);
    EXPECT_EQ(c.Status(), u"Volts: 12 V");
    c.Edit(Field::kOhms, u"3");
    c.Leave(Field::kOhms);
    c.Calculate();
    // A result shows the exact value it was rounded from.
    c.Focus(Field::kAmps);
    EXPECT_EQ(c.Status(), u"Amps: 4 A");
    c.Leave(Field::kAmps);
    c.Focus(Field::kWatts);
    EXPECT_EQ(c.Status(), u"Watts: 48 W; more than 25 W: a power resistor");
}

// A result stays on screen after the user changes a value it was solved from, but is told apart
// from a fresh one until the next Calculate writes it again.
TEST(Calculator, MarksResultsThatAChangeLeftBehind) {
    Calculator c;
    Type(c, Field::kVolts, u"230");
    Type(c, Field::kWatts, u"1500");
    c.Calculate();
    for (Field f : kFields) {
        EXPECT_FALSE(c.IsStale(f));
    }
    c.Focus(Field::kVolts);
    c.Edit(Field::kVolts, u"12");
    EXPECT_TRUE(c.IsStale(Field::kAmps) && c.IsStale(Field::kOhms));
    EXPECT_FALSE(c.IsStale(Field::kVolts) || c.IsStale(Field::kWatts));
    EXPECT_EQ(c.Status(), u"Volts: 12 V. Press Calculate to update Amps and Ohms.");
    EXPECT_EQ(c.Readout(Field::kAmps), u"6.521739 A, from before your change");
    // Typing over one result leaves the other behind alone.
    c.Leave(Field::kVolts);
    Type(c, Field::kAmps, u"2");
    c.Focus(Field::kWatts);
    EXPECT_EQ(c.Status(),
              u"Watts: 1.5 kW; more than 25 W: a power resistor. Press Calculate to "
              u"update Ohms.");
    // A press that cannot solve writes nothing, so what it left stays behind.
    c.Leave(Field::kWatts);
    Type(c, Field::kVolts, u"");
    Type(c, Field::kAmps, u"");
    c.Calculate();
    EXPECT_TRUE(c.IsStale(Field::kOhms));
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kAmps, u"2");
    c.Calculate();
    for (Field f : kFields) {
        EXPECT_FALSE(c.IsStale(f)) << static_cast<int>(f);
    }
    EXPECT_EQ(c.Readout(Field::kOhms),
              u"6 \u03a9; E24 6.2 \u03a9 (+3.3 %), E96 6.04 \u03a9 (+0.7 %)");
    c.Clear();
    for (Field f : kFields) {
        EXPECT_FALSE(c.IsStale(f) || c.IsResult(f));
    }
}

// Escape clears what is there before it closes anything; the buttons say what they do.
TEST(Calculator, EscapeClearsFirstAndButtonsSayWhatTheyDo) {
    Calculator c;
    EXPECT_FALSE(c.Escape());
    Type(c, Field::kOhms, u"4k7");
    EXPECT_TRUE(c.Escape());
    EXPECT_EQ(Texts(c), Shown{});
    EXPECT_EQ(c.Status(), u"Cleared. Escape again closes Brevant.");
    EXPECT_FALSE(c.Escape());
    // A result alone is text too.
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    c.Calculate();
    Type(c, Field::kVolts, u"");
    Type(c, Field::kOhms, u"");
    EXPECT_TRUE(c.Escape());

    c.FocusCommand(Command::kCalculate);
    EXPECT_EQ(c.Status(), u"Calculate solves from two of your values.");
    c.FocusCommand(Command::kClear);
    EXPECT_EQ(c.Status(), u"Clear empties the four fields.");
    // Typing elsewhere (by assistive software) while a button has the focus leaves it so.
    c.Edit(Field::kVolts, u"1");
    EXPECT_EQ(c.Status(), u"Clear empties the four fields.");
}

TEST(Calculator, SaysWhatIsMissingWhenNothingCanBeSolved) {
    struct Case {
        std::array<const char16_t*, 4> typed;  // volts, amps, ohms, watts; null: not typed
        const char16_t* status;
    };
    const Case cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, u"Two known values needed: none is known yet."},
        {{u"12", nullptr, nullptr, nullptr}, u"Two known values needed: only Volts is known."},
        {{u"", u"abc", u"-4", u"1f"},
         u"Two known values needed: none is known yet. Amps has no number. Ohms: only values "
         u"above zero count. Watts: below 1 nW, read as 0."},
    };
    for (const Case& k : cases) {
        Calculator c;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (k.typed[i] != nullptr) {
                c.Edit(kFields[i], k.typed[i]);
            }
        }
        const Shown before = Texts(c);
        c.Calculate();
        EXPECT_EQ(Texts(c), before);
        EXPECT_EQ(c.Status(), k.status);
    }
}

// Everyday values for each of the six pairs, with their exact texts and readouts: a change to
// the order of the arithmetic, or to which values the solver sees, shows here.
TEST(Calculator, SolvesEachPairToExactTextsAndReadouts) {
    struct Case {
        Shown typed;  // empty: not typed
        Shown texts;
        Shown readouts;
    };
    // clang-format off
    const Case cases[] = {
        {{u"12", u"", u"4k7", u""}, {u"12", u"2.55319 mA", u"4k7", u"30.6383 mW"},
         {u"12 V", u"2.5531915 mA", u"4.7 k\u03a9; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)", u"30.638298 mW; a 1/8 W resistor or larger"}},
        {{u"230", u"10", u"", u""}, {u"230", u"10", u"23 \u03a9", u"2.3 kW"},
         {u"230 V", u"10 A", u"23 \u03a9; E24 22 \u03a9 (\u22124.3 %), E96 23.2 \u03a9 (+0.9 %)", u"2.3 kW; more than 25 W: a power resistor"}},
        {{u"220", u"", u"", u"0.5"}, {u"220", u"2.27273 mA", u"96.8 k\u03a9", u"0.5"},
         {u"220 V", u"2.2727272 mA", u"96.8 k\u03a9; E24 100 k\u03a9 (+3.3 %), E96 97.6 k\u03a9 (+0.8 %)", u"500 mW; a 1 W resistor or larger"}},
        {{u"", u"20m", u"330", u""}, {u"6.6 V", u"20m", u"330", u"132 mW"},
         {u"6.6 V", u"20 mA", u"330 \u03a9; E24 330 \u03a9 (exact), E96 332 \u03a9 (+0.6 %)", u"132 mW; a 1/2 W resistor or larger"}},
        {{u"", u"20 mA", u"", u"240m"}, {u"12 V", u"20 mA", u"600 \u03a9", u"240m"},
         {u"12 V", u"20 mA", u"600 \u03a9; E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 (+0.7 %)", u"240 mW; a 1/2 W resistor or larger"}},
        // "1/4" reads as 1: the status line would have said so while it was typed.
        {{u"", u"", u"1k", u"1/4"}, {u"31.6228 V", u"31.6228 mA", u"1k", u"1/4"},
         {u"31.622778 V", u"31.62278 mA", u"1 k\u03a9; E24 1 k\u03a9 (exact), E96 1 k\u03a9 (exact)", u"1 W; a 2 W resistor or larger"}},
        {{u"", u"", u"1k", u"0.25"}, {u"15.8114 V", u"15.8114 mA", u"1k", u"0.25"},
         {u"15.811389 V", u"15.81139 mA", u"1 k\u03a9; E24 1 k\u03a9 (exact), E96 1 k\u03a9 (exact)", u"250 mW; a 1/2 W resistor or larger"}},
        {{u"1", u"", u"3", u""}, {u"1", u"333.333 mA", u"3", u"333.333 mW"},
         {u"1 V", u"333.33334 mA", u"3 \u03a9; E24 3 \u03a9 (exact), E96 3.01 \u03a9 (+0.3 %)", u"333.33337 mW; a 1 W resistor or larger"}},
    };
    // clang-format on
    for (const Case& k : cases) {
        Calculator c;
        const std::array<const std::u16string*, 4> typed = {&k.typed.volts, &k.typed.amps,
                                                            &k.typed.ohms, &k.typed.watts};
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (!typed[i]->empty()) {
                Type(c, kFields[i], *typed[i]);
            }
        }
        c.Calculate();
        EXPECT_EQ(Texts(c), k.texts);
        EXPECT_EQ(Readouts(c), k.readouts);
    }
}

// Beside every known resistance the nearest standard values, and beside every known power the
// rating to buy; in the readouts, and in the status line after the Calculate that found them.
TEST(Calculator, ShowsThePartsToBuy) {
    Calculator c;
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kAmps, u"20m");
    c.Calculate();
    EXPECT_EQ(c.Text(Field::kOhms), u"600 \u03a9");
    EXPECT_EQ(c.Readout(Field::kOhms),
              u"600 \u03a9; E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 (+0.7 %)");
    EXPECT_EQ(c.Text(Field::kWatts), u"240 mW");
    EXPECT_EQ(c.Readout(Field::kWatts), u"240 mW; a 1/2 W resistor or larger");
    EXPECT_EQ(c.Status(),
              u"Solved from Volts and Amps. Ohms: E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 "
              u"(+0.7 %). Watts: a 1/2 W resistor or larger.");
    // Nothing is added for a value that is not known, nor to the other fields.
    EXPECT_EQ(c.Readout(Field::kVolts), u"12 V");
    Type(c, Field::kOhms, u"abc");
    Type(c, Field::kWatts, u"-1");
    EXPECT_EQ(c.Readout(Field::kOhms), u"unknown");
    EXPECT_EQ(c.Readout(Field::kWatts), u"unknown");
    // Too much for any resistor but a power resistor, and a deviation below a tenth of a percent.
    Type(c, Field::kWatts, u"30");
    EXPECT_EQ(c.Readout(Field::kWatts), u"30 W; more than 25 W: a power resistor");
    Type(c, Field::kOhms, u"2R21");
    EXPECT_EQ(c.Readout(Field::kOhms),
              u"2.21 \u03a9; E24 2.2 \u03a9 (\u22120.5 %), E96 2.21 \u03a9 (exact)");
    Type(c, Field::kOhms, u"2.2105");
    EXPECT_EQ(c.Readout(Field::kOhms),
              u"2.2105 \u03a9; E24 2.2 \u03a9 (\u22120.5 %), E96 2.21 \u03a9 (exact)");
}

// A typed value's readout is the shortest digits of its float, however it was typed: a short
// decimal is written from its own digits, a longer one from its float.
TEST(Calculator, ReadoutsOfTypedValuesAreTheirShortestDigits) {
    std::mt19937 rng(5000);
    std::uniform_int_distribution<int> digits(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-12, 12);
    const std::u16string_view suffixes[] = {u"", u"k", u" m", u"u", u"e-3", u" MEG", u"R"};
    for (int i = 0; i < 50000; ++i) {
        std::u16string text(1, static_cast<char16_t>(u'1' + digit(rng) % 9));
        const int n = digits(rng);
        const int point = std::uniform_int_distribution<int>(1, n)(rng);
        for (int k = 1; k < n; ++k) {
            if (k == point) {
                text += u'.';
            }
            text += static_cast<char16_t>(u'0' + digit(rng));
        }
        text += u"e" + std::u16string(Wide(std::to_string(exponent(rng))));
        text += suffixes[i % std::size(suffixes)];
        Calculator c;
        c.Edit(Field::kVolts, text);
        const float value = ParseQuantity(text);
        const std::u16string expected =
            value > 0 ? FormatEngineering(value, kUnitVolts) : std::u16string(u"unknown");
        ASSERT_EQ(c.Readout(Field::kVolts), expected) << Printable(text);
    }
}

// Texts that exercise the reader: random UTF-16 code units of every kind, lone surrogates among
// them, mixed with fragments that look like numbers, at lengths up to tens of thousands.
std::u16string RandomFieldText(std::mt19937& rng) {
    static const std::u16string kFragments[] = {
        u"0",      u"1",           u"9",   u"12",   u".",      u"e",          u"E",
        u"-",      u"+",           u" ",   u"\t",   u"e-",     u"2147483647", u"99999999999",
        u"1e-9",   u"0.000000001", u"e38", u"e-45", u"\xd800", u"\xdfff",     u"\u00a0",
        u"\uff11", u"\0",          u"V",   u"inf",  u"nan",    u"k",          u"4k7",
        u"m",      u"\u00b5",      u"R",   u"meg",  u"f",      u"P",          u"\u03a9"};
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

// Whatever is typed, a Calculate either writes two results that are plain numbers with a unit
// or writes nothing, and a second Calculate changes nothing at all.
TEST(Calculator, EveryTextGivesResultsThatNeverDrift) {
    std::mt19937 rng(8675309);
    for (int i = 0; i < 3000; ++i) {
        Calculator c;
        for (Field f : kFields) {
            if (rng() % 4 != 0) {
                c.Edit(f, RandomFieldText(rng));
            }
        }
        c.Calculate();
        const Shown first = Texts(c);
        const std::u16string status = c.Status();
        int results = 0;
        for (Field f : kFields) {
            if (c.IsResult(f)) {
                ++results;
                const std::u16string_view text = c.Text(f);
                ASSERT_TRUE(text[0] >= u'1' && text[0] <= u'9') << Printable(text);
                ASSERT_EQ(text.substr(text.size() - InfoOf(f).unit.size()), InfoOf(f).unit);
            }
        }
        ASSERT_TRUE(results == 0 || results == 2);
        ASSERT_EQ(results == 2, status.starts_with(u"Solved from ")) << Printable(status);
        c.Calculate();
        ASSERT_EQ(Texts(c), first);
    }
}

// Qt sets the user's locale at start-up; in German the decimal separator is a comma. Neither the
// reading nor the writing may follow it.
// Windows names its locales otherwise; its tests say which one to use.
TEST(Calculator, IgnoresACommaDecimalLocale) {
#ifdef __wasi__
    GTEST_SKIP() << "WASI's C library has only the C locale: there is no comma locale to set";
#else
    const char* name = std::getenv("BREVANT_COMMA_LOCALE");
    name = name ? name : "de_DE.UTF-8";
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
        << "the " << name << " locale must be generated (the test set-up does so)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // Where the C++ library knows no locale by name but "C" (mingw's), the C library's stands
    // alone.
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
    }
    Calculator c;
    c.Edit(Field::kVolts, u"12.5");
    c.Edit(Field::kOhms, u"2.5");
    c.Calculate();
    const Shown got = Texts(c);
    const Shown readouts = Readouts(c);
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(got, (Shown{u"12.5", u"5 A", u"2.5", u"62.5 W"}));
    EXPECT_EQ(readouts,
              (Shown{u"12.5 V", u"5 A",
                     u"2.5 \u03a9; E24 2.4 \u03a9 (\u22124.0 %), E96 2.49 \u03a9 (\u22120.4 %)",
                     u"62.5 W; more than 25 W: a power resistor"}));
#endif
}

}  // namespace
