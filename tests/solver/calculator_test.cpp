// The calculator model: whose each field's text is, which typed pair decides, what is written
// back, the readouts and the status line, as a user meets them through the dialog.
#include "solver/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>
#include <string>

#include "calculator_fixture.h"
#include "test_text.h"

namespace {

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
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Ohms."));
    EXPECT_TRUE(c.IsResult(Field::kAmps) && c.IsResult(Field::kWatts));
    EXPECT_FALSE(c.IsResult(Field::kVolts) || c.IsResult(Field::kOhms));

    // What-if: a new current decides with the voltage, and the resistance follows.
    Type(c, Field::kAmps, u"10m");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
    EXPECT_EQ(c.Status(), u"Solved from Volts and Amps. Ohms \"4k7\" was replaced.");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
    EXPECT_EQ(c.Status(), u"Solved from Volts and Amps.");

    // Three typed values: the rules' first pair decides and the third is replaced.
    c.Clear();
    Type(c, Field::kWatts, u"100");
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"3 A", u"4", u"36 W"}));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Ohms. Watts \"100\" was replaced."));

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
    // 50 GΩ is far above the resistors sold in the standard series.
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Amps."));

    // Fewer than two known values: nothing is written, and the status says why.
    c.Clear();
    Type(c, Field::kVolts, u"\u221212");
    Type(c, Field::kOhms, u"4k7");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"\u221212", u"", u"4k7", u""}));
    EXPECT_EQ(c.Status(),
              u"Two known values needed: only Ohms is known. Volts: only values above zero count.");

    // A field the user emptied is filled in without a word.
    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    Type(c, Field::kWatts, u"100");
    Type(c, Field::kWatts, u" ");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"3 A", u"4", u"36 W"}));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Ohms."));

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
        {Field::kVolts, u"1.5 V", u"1.5~V", u"Volts: 1.5~V"},
        {Field::kAmps, u"220mA", u"220~mA", u"Amps: 220~mA"},
        {Field::kOhms, u"4k7", u"4.7~k\u03a9; E24~4.7~k\u03a9 (exact), E96~4.75~k\u03a9 (+1.1~%)",
         u"Ohms: 4.7~k\u03a9"},
        {Field::kWatts, u"0.25", u"250~mW; a 1/2~W resistor or larger", u"Watts: 250~mW"},
    };
    for (const Case& k : cases) {
        Calculator c;
        c.Focus(k.field);
        c.Edit(k.field, k.typed);
        for (Field f : kFields) {
            EXPECT_EQ(c.Readout(f), f == k.field ? NoBreak(k.readout) : u"unknown")
                << Printable(k.typed);
        }
        EXPECT_EQ(c.Status(), NoBreak(k.status));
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
        {Field::kVolts, u"12 V", u"Volts: 12~V"},
        {Field::kVolts, u"230 volts", u"Volts: 230~V"},
        {Field::kAmps, u"12 V", u"Amps: \"12 V\" is a voltage, not a current"},
        {Field::kAmps, u" 12 V please",
         u"Amps: \"12 V\" is a voltage, not a current, ignoring \"please\""},
        {Field::kAmps, u"100 microamps", u"Amps: 100~\u00b5A"},
        {Field::kOhms, u"4.7 k\u2126", u"Ohms: 4.7~k\u03a9"},
        {Field::kOhms, u"10 kOhms ", u"Ohms: 10~k\u03a9"},
        {Field::kOhms, u"4k7 x", u"Ohms: 4.7~k\u03a9, ignoring \"x\""},
        {Field::kWatts, u"5 Watts", u"Watts: 5~W"},
        {Field::kVolts, u"5-2", u"Volts: 3~V"},
        {Field::kVolts, u"1,5", u"Volts: 1.5~V"},
        {Field::kVolts, u"2 147 483 647 V", u"Volts: 2.1474836~GV"},
        {Field::kVolts, u"230 mains", u"Volts: 230~V, ignoring \"mains\""},
        {Field::kVolts, u"2 kilograms", u"Volts: 2~V, ignoring \"kilograms\""},
        {Field::kVolts, u"1 and a very long tail of words",
         u"Volts: 1~V, ignoring \"and a very long \u2026\""},
        {Field::kVolts, u"1 x\ny", u"Volts: 1~V, ignoring \"x\ufffdy\""},
        // Why a value does not count.
        {Field::kVolts, u"   ", u"Volts: empty"},
        {Field::kVolts, u"abc", u"Volts: no number"},
        {Field::kAmps, u"-3", u"Amps: only values above zero count"},
        {Field::kAmps, u"0", u"Amps: only values above zero count"},
        {Field::kOhms, u"1e-40", u"Ohms: below 1.17549e-38~\u03a9, too small for single precision"},
        {Field::kWatts, u"1e39", u"Watts: above 3.40282e+38~W, too large for single precision"},
    };
    for (const Case& k : cases) {
        Calculator c;
        c.Focus(k.field);
        c.Edit(k.field, k.typed);
        EXPECT_EQ(c.Status(), NoBreak(k.status)) << Printable(k.typed);
    }
}

// Arithmetic, words that end their word, and the limit that refuses, each in the field it is
// typed in, with the readout and the status line it shows.
TEST(Calculator, ReadsExpressionsAndSaysHow) {
    struct Case {
        Field field;
        const char16_t* typed;
        const char16_t* readout;
        const char16_t* status;  // both with "~" for a no-break space
    };
    const Case cases[] = {
        {Field::kVolts, u"5-2", u"3~V", u"Volts: 3~V"},
        {Field::kVolts, u"12 V - 0.7 V", u"11.3~V", u"Volts: 11.3~V"},
        {Field::kOhms, u"1k+470",
         u"1.47~k\u03a9; E24~1.5~k\u03a9 (+2.0~%), E96~1.47~k\u03a9 (exact)",
         u"Ohms: 1.47~k\u03a9"},
        {Field::kOhms, u"4k7||10k",
         u"3.1972788~k\u03a9; E24~3.3~k\u03a9 (+3.2~%), E96~3.16~k\u03a9 (\u22121.2~%)",
         u"Ohms: 3.1972788~k\u03a9"},
        {Field::kOhms, u"4k7 // 10k",
         u"3.1972788~k\u03a9; E24~3.3~k\u03a9 (+3.2~%), E96~3.16~k\u03a9 (\u22121.2~%)",
         u"Ohms: 3.1972788~k\u03a9"},
        {Field::kWatts, u"1/4 W", u"250~mW; a 1/2~W resistor or larger", u"Watts: 250~mW"},
        {Field::kOhms, u"(5-2)/20m", u"150~\u03a9; E24~150~\u03a9 (exact), E96~150~\u03a9 (exact)",
         u"Ohms: 150~\u03a9"},
        {Field::kVolts, u"-2*-3", u"6~V", u"Volts: 6~V"},
        {Field::kVolts, u"1/0", u"unknown",
         u"Volts: above 3.40282e+38~V, too large for single precision"},
        {Field::kVolts, u"2-2", u"unknown", u"Volts: only values above zero count"},
        {Field::kVolts, u"\u221212", u"unknown", u"Volts: only values above zero count"},
        {Field::kVolts, u"2147483647 + 1", u"2.1474836~GV", u"Volts: 2.1474836~GV"},
        {Field::kVolts, u"2147483647*1", u"2.1474836~GV", u"Volts: 2.1474836~GV"},
        {Field::kWatts, u"1e-12*1e3", u"1~nW; a 1/8~W resistor or larger", u"Watts: 1~nW"},
        {Field::kVolts, u"1e-30*1e-30", u"unknown",
         u"Volts: below 1.17549e-38~V, too small for single precision"},
        {Field::kVolts, u"1e320+1", u"unknown",
         u"Volts: above 3.40282e+38~V, too large for single precision"},
        {Field::kVolts, u"5-", u"5~V", u"Volts: 5~V, ignoring \"-\""},
        {Field::kVolts, u"(5-2", u"unknown", u"Volts: no number"},
        {Field::kAmps, u"12 V", u"unknown", u"Amps: \"12 V\" is a voltage, not a current"},
        {Field::kVolts, u"5 V - 2 V", u"3~V", u"Volts: 3~V"},
        // Units in arithmetic, each example in the field it is typed in.
        {Field::kOhms, u"12 V / 20 mA",
         u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)", u"Ohms: 600~\u03a9"},
        {Field::kWatts, u"230 V * 10 A", u"2.3~kW; a power resistor rated above 25~W",
         u"Watts: 2.3~kW"},
        {Field::kVolts, u"20 mA * 150", u"3~V", u"Volts: 3~V, reading \"150\" as 150~\u03a9"},
        {Field::kOhms, u"(12 V - 0.7 V) / 20 mA",
         u"565~\u03a9; E24~560~\u03a9 (\u22120.9~%), E96~562~\u03a9 (\u22120.5~%)",
         u"Ohms: 565~\u03a9"},
        {Field::kVolts, u"12 V + 2 A", u"unknown", u"Volts: \"12 V + 2 A\" adds unlike units"},
        {Field::kVolts, u"12 V - 0.7", u"11.3~V", u"Volts: 11.3~V"},
        {Field::kOhms, u"12 V / 20 mA + 100",
         u"700~\u03a9; E24~680~\u03a9 (\u22122.9~%), E96~698~\u03a9 (\u22120.3~%)",
         u"Ohms: 700~\u03a9"},
        {Field::kOhms, u"12/20m", u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)",
         u"Ohms: 600~\u03a9"},
        {Field::kOhms, u"4k7 \u2225 10k \u03a9",
         u"3.1972788~k\u03a9; E24~3.3~k\u03a9 (+3.2~%), E96~3.16~k\u03a9 (\u22121.2~%)",
         u"Ohms: 3.1972788~k\u03a9"},
        {Field::kOhms, u"2 \u00d7 12 V / 20 mA",
         u"1.2~k\u03a9; E24~1.2~k\u03a9 (exact), E96~1.21~k\u03a9 (+0.8~%)", u"Ohms: 1.2~k\u03a9"},
        {Field::kOhms, u"12 V / 20m",
         u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)",
         u"Ohms: 600~\u03a9, reading \"20m\" as 20~mA"},
        {Field::kOhms, u"(12 - 0.7) / 20 mA",
         u"565~\u03a9; E24~560~\u03a9 (\u22120.9~%), E96~562~\u03a9 (\u22120.5~%)",
         u"Ohms: 565~\u03a9, reading \"(12 - 0.7)\" as 11.3~V"},
        {Field::kWatts, u"12 V \u00d7 12 V / 4k7", u"30.638298~mW; a 1/8~W resistor or larger",
         u"Watts: 30.638298~mW, reading \"4k7\" as 4.7~k\u03a9"},
        {Field::kOhms, u"12 V", u"unknown", u"Ohms: \"12 V\" is a voltage, not a resistance"},
        {Field::kWatts, u"12 V \u00d7 12 V", u"unknown",
         u"Watts: \"12 V \u00d7 12 V\" is in V\u00b2, not a power"},
        {Field::kOhms, u"12 V / 6 V", u"unknown",
         u"Ohms: \"12 V / 6 V\" is a plain number, not a resistance"},
        {Field::kAmps, u"1 / (2 A)", u"unknown", u"Amps: \"1 / (2 A)\" is in 1/A, not a current"},
        {Field::kWatts, u"5 a bit", u"unknown",
         u"Watts: \"5 a\" is a current, not a power, ignoring \"bit\""},
        {Field::kWatts, u"230 V \u00d7 10/2 A", u"unknown",
         u"Watts: \"230 V \u00d7 10/2 A\" is a resistance, not a power"},
        {Field::kVolts, u"12 V + 2 A + 3 A + 4 A", u"unknown",
         u"Volts: \"12 V + 2 A + 3 A\u2026\" adds unlike units"},
        // The parallel binds looser than products and tighter than sums.
        {Field::kOhms, u"2 \u00d7 1k \u2225 1k",
         u"666.6667~\u03a9; E24~680~\u03a9 (+2.0~%), E96~665~\u03a9 (\u22120.3~%)",
         u"Ohms: 666.6667~\u03a9"},
        {Field::kOhms, u"1k + 2k \u2225 2k",
         u"2~k\u03a9; E24~2~k\u03a9 (exact), E96~2~k\u03a9 (exact)", u"Ohms: 2~k\u03a9"},
        // Fractions of a unit, as ratings are written.
        {Field::kWatts, u"1/8 W", u"125~mW; a 1/4~W resistor or larger", u"Watts: 125~mW"},
        {Field::kAmps, u"3/4 A", u"750~mA", u"Amps: 750~mA"},
        {Field::kWatts, u"1/4 kW", u"250~W; a power resistor rated above 25~W", u"Watts: 250~W"},
        {Field::kAmps, u"1/4 W / 5 V", u"50~mA", u"Amps: 50~mA"},
        // The prefix words of every language the program speaks.
        {Field::kAmps, u"20 miliamperios", u"20~mA", u"Amps: 20~mA"},
        {Field::kAmps, u"100 mikroamper\u00f3w", u"100~\u00b5A", u"Amps: 100~\u00b5A"},
        {Field::kOhms, u"2,2 M\u00c9GOHMS",
         u"2.2~M\u03a9; E24~2.2~M\u03a9 (exact), E96~2.21~M\u03a9 (+0.5~%)", u"Ohms: 2.2~M\u03a9"},
        {Field::kWatts, u"2 quilowatts", u"2~kW; a power resistor rated above 25~W",
         u"Watts: 2~kW"},
        // Prefix words count where their word ends or a unit follows.
        {Field::kVolts, u"2 kilovolts", u"2~kV", u"Volts: 2~kV"},
        {Field::kAmps, u"100 microamps", u"100~\u00b5A", u"Amps: 100~\u00b5A"},
        {Field::kVolts, u"10 millivolts", u"10~mV", u"Volts: 10~mV"},
        {Field::kVolts, u"5 mega", u"5~MV", u"Volts: 5~MV"},
        {Field::kVolts, u"2 kilograms", u"2~V", u"Volts: 2~V, ignoring \"kilograms\""},
        {Field::kVolts, u"5 exactly", u"5~V", u"Volts: 5~V, ignoring \"exactly\""},
        {Field::kVolts, u"2 kilovoltage", u"2~kV", u"Volts: 2~kV, ignoring \"voltage\""},
        {Field::kAmps, u"5 megamps", u"5~MA", u"Amps: 5~MA"},
        {Field::kVolts, u"10 kilohm", u"unknown",
         u"Volts: \"10 kilohm\" is a resistance, not a voltage"},
        {Field::kOhms, u"2 megohm", u"2~M\u03a9; E24~2~M\u03a9 (exact), E96~2~M\u03a9 (exact)",
         u"Ohms: 2~M\u03a9"},
        {Field::kOhms, u"5 microhm",
         u"5~\u03a9; E24~5.1~\u03a9 (+2.0~%), E96~4.99~\u03a9 (\u22120.2~%)",
         u"Ohms: 5~\u03a9, ignoring \"microhm\""},
        // The whole range of single precision, and past it no value at all.
        {Field::kOhms, u"10G", u"10~G\u03a9", u"Ohms: 10~G\u03a9"},
        {Field::kAmps, u"5 pA", u"5~pA", u"Amps: 5~pA"},
        {Field::kAmps, u"2 TA", u"2~TA", u"Amps: 2~TA"},
        {Field::kWatts, u"4e21", u"4e+21~W; a power resistor rated above 25~W", u"Watts: 4e+21~W"},
        {Field::kAmps, u"5e-19", u"5e-19~A", u"Amps: 5e-19~A"},
        {Field::kVolts, u"1e309+8", u"unknown",
         u"Volts: above 3.40282e+38~V, too large for single precision"},
        {Field::kVolts, u"8 + 2e308", u"unknown",
         u"Volts: above 3.40282e+38~V, too large for single precision"},
        {Field::kVolts, u"12 - 5e308", u"unknown",
         u"Volts: above 3.40282e+38~V, too large for single precision"},
        {Field::kAmps, u"1e-39", u"unknown",
         u"Amps: below 1.17549e-38~A, too small for single precision"},
        // The other mark groups thousands.
        {Field::kWatts, u"1,500 W", u"1.5~kW; a power resistor rated above 25~W", u"Watts: 1.5~kW"},
        {Field::kOhms, u"1.000", u"1~\u03a9; E24~1~\u03a9 (exact), E96~1~\u03a9 (exact)",
         u"Ohms: 1~\u03a9"},
    };
    for (const Case& k : cases) {
        Calculator c;
        c.Focus(k.field);
        c.Edit(k.field, k.typed);
        EXPECT_EQ(c.Readout(k.field), NoBreak(k.readout)) << Printable(k.typed);
        EXPECT_EQ(c.Status(), NoBreak(k.status)) << Printable(k.typed);
    }
}

// The everyday mistakes that read silently wrong before: the LED's supply less its drop, U / I
// written as on paper, a voltage typed as a current, values past the old limit, and a number
// beyond the doubles.
TEST(Calculator, SolvesEverydayMistakesAndRefusesWhatCannotBeRead) {
    Calculator c;
    Type(c, Field::kVolts, u"5-2");
    Type(c, Field::kAmps, u"20mA");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"5-2", u"20mA", u"150 \u03a9", u"60 mW"}));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Amps."));

    c.Clear();
    Type(c, Field::kOhms, u"12 V / 20 mA");
    Type(c, Field::kVolts, u"12");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"20 mA", u"12 V / 20 mA", u"240 mW"}));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Ohms."));

    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"12 V / 20m");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"20 mA", u"12 V / 20m", u"240 mW"}));
    EXPECT_EQ(c.Status(),
              NoBreak(u"Solved from Volts and Ohms. Ohms: 600~\u03a9, reading \"20m\" as 20~mA."));

    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kAmps, u"12 V");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"12 V", u"", u""}));
    EXPECT_EQ(c.Readout(Field::kAmps), u"unknown");
    EXPECT_EQ(c.Status(),
              u"Two known values needed: only Volts is known. Amps: \"12 V\" is a voltage, not a "
              u"current.");

    c.Clear();
    Type(c, Field::kVolts, u"500");
    Type(c, Field::kOhms, u"5G");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"500", u"100 nA", u"5G", u"50 \u00b5W"}));

    c.Clear();
    Type(c, Field::kVolts, u"1e309+8");
    Type(c, Field::kAmps, u"1");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"1e309+8", u"1", u"", u""}));
    EXPECT_EQ(c.Readout(Field::kVolts), u"unknown");
    EXPECT_EQ(c.Status(), NoBreak(u"Two known values needed: only Amps is known. Volts: above "
                                  u"3.40282e+38~V, too large for single precision."));
}

// A pair whose solve would leave single precision's range writes nothing and names the pair; at
// the edge of the range a solve still goes through.
TEST(Calculator, RefusesPairsTooFarApartToSolve) {
    struct Case {
        Field first;
        const char16_t* a;
        Field second;
        const char16_t* b;
        const char16_t* status;
    };
    const Case cases[] = {
        {Field::kVolts, u"1", Field::kOhms, u"1e20",
         u"Volts and Ohms are too far apart to solve in single precision."},
        {Field::kOhms, u"1e10", Field::kWatts, u"1e-30",
         u"Ohms and Watts are too far apart to solve in single precision."},
        {Field::kVolts, u"1e38", Field::kAmps, u"10",
         u"Volts and Amps are too far apart to solve in single precision."},
        {Field::kVolts, u"1e30", Field::kWatts, u"1e-30",
         u"Volts and Watts are too far apart to solve in single precision."},
        {Field::kAmps, u"1e20", Field::kOhms, u"1e20",
         u"Ohms and Amps are too far apart to solve in single precision."},
        {Field::kAmps, u"1e20", Field::kWatts, u"1",
         u"Amps and Watts are too far apart to solve in single precision."},
        // The smallest normal floats write as a six-digit text below them: no result is written
        // that would not read back.
        {Field::kVolts, u"1.1754944e-38", Field::kAmps, u"1",
         u"Volts and Amps are too far apart to solve in single precision."},
    };
    for (const Case& k : cases) {
        Calculator c;
        Type(c, k.first, k.a);
        Type(c, k.second, k.b);
        const Shown before = Texts(c);
        c.Calculate();
        EXPECT_EQ(Texts(c), before) << Printable(k.a) << " " << Printable(k.b);
        EXPECT_EQ(c.Status(), k.status) << Printable(k.a) << " " << Printable(k.b);
        for (Field f : kFields) {
            EXPECT_FALSE(c.IsResult(f));
        }
    }
    Calculator c;
    Type(c, Field::kVolts, u"2147483647");
    Type(c, Field::kOhms, u"1");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"2147483647", u"2.14748 GA", u"1", u"4.61169 EW"}));
}

// Every result reads back: its text typed into its own field reads as a value that writes as the
// same six digits, and its readout reads back as the very float it was written from. Random pairs
// over the whole range, under both marks; a pair the solve refuses writes nothing.
TEST(Calculator, EveryResultReadsBackAcrossTheRange) {
    const float smallest = std::numeric_limits<float>::min();
    const float largest = std::numeric_limits<float>::max();
    std::mt19937 rng(2024);
    std::uniform_int_distribution<std::uint32_t> pattern(std::bit_cast<std::uint32_t>(smallest),
                                                         std::bit_cast<std::uint32_t>(largest));
    int solved = 0;
    for (int i = 0; i < 20000; ++i) {
        const char16_t mark = i % 2 ? u',' : u'.';
        const FieldPair pair = kRules[static_cast<std::size_t>(i) % kRules.size()].pair;
        Calculator c(mark);
        Calculator reader(mark);
        for (const Field f : {pair.first, pair.second}) {
            Type(c, f, FormatEngineering(std::bit_cast<float>(pattern(rng)), u"", c.Mark()));
        }
        c.Calculate();
        for (const Field f : kFields) {
            if (!c.IsResult(f)) {
                continue;
            }
            ++solved;
            const std::u16string text(c.Text(f));
            const QuantityReading typed = ReadQuantity(text, f, c.Mark());
            ASSERT_EQ(typed.kind, ReadingKind::kKnown) << Printable(text);
            ASSERT_EQ(FormatQuantity(typed.value, InfoOf(f).unit, c.Mark()), text);
            const std::u16string readout(c.Readout(f));
            reader.Edit(f, readout);
            ASSERT_EQ(reader.Readout(f).substr(0, readout.find(u';')),
                      readout.substr(0, readout.find(u';')))
                << Printable(readout);
        }
        if (!c.IsResult(Field::kVolts) && !c.IsResult(Field::kAmps) && !c.IsResult(Field::kOhms) &&
            !c.IsResult(Field::kWatts)) {
            ASSERT_NE(c.Status().find(u"too far apart"), std::u16string::npos)
                << Printable(c.Status());
        }
    }
    // Most pairs drawn across the whole range are too far apart; enough are not.
    EXPECT_GT(solved, 4000);
}

// What the reader left of the values a Calculate solved from is said again with the answer.
TEST(Calculator, RepeatsWhatWasIgnoredAfterCalculate) {
    Calculator c;
    Type(c, Field::kVolts, u"12 volts please");
    Type(c, Field::kAmps, u"2");
    c.Calculate();
    EXPECT_EQ(c.Status(),
              NoBreak(u"Solved from Volts and Amps. Volts: 12~V, ignoring \"please\"."));
    c.Clear();
    Type(c, Field::kWatts, u"100 W?");
    Type(c, Field::kOhms, u"4 \u03a9 (brown)");
    Type(c, Field::kAmps, u"7 A");
    c.Calculate();
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Ohms and Amps. Ohms: 4~\u03a9, ignoring "
                                  u"\"(brown)\". Watts \"100 W?\" was replaced."));
}

// The notes of the pair's second field too, quoted, cut and cleaned as the focus status quotes
// them, each after the sentence that names the pair, in the pair's order.
TEST(Calculator, RepeatsTheNotesOfBothFieldsOfThePair) {
    struct Case {
        const char16_t* volts;
        const char16_t* amps;
        const char16_t* notes;  // "~" for a no-break space
    };
    const Case cases[] = {
        {u"12", u"2 please", u"Amps: 2~A, ignoring \"please\"."},
        {u"12", u"2 A and then a long tail", u"Amps: 2~A, ignoring \"and then a long \u2026\"."},
        {u"12", u"2 x\u202Ey", u"Amps: 2~A, ignoring \"x\ufffdy\"."},
        {u"12 V please", u"2 A thanks",
         u"Volts: 12~V, ignoring \"please\". Amps: 2~A, ignoring \"thanks\"."},
    };
    for (const Case& k : cases) {
        Calculator c;
        Type(c, Field::kVolts, k.volts);
        c.Focus(Field::kAmps);
        c.Edit(Field::kAmps, k.amps);
        const std::u16string focused = c.Status();
        c.Leave(Field::kAmps);
        c.Calculate();
        // The status line ends with them: it names no parts.
        EXPECT_EQ(c.Status(), u"Solved from Volts and Amps. " + NoBreak(k.notes));
        // Said as the focus status said it.
        EXPECT_NE(c.Status().find(focused + u"."), std::u16string::npos) << Printable(focused);
    }
}

// Which results a change has left behind, for every pair a Calculate can write, and for the one
// left when the user types over the other.
TEST(Calculator, SaysWhichResultsToUpdate) {
    struct Case {
        Field first;
        const char16_t* firstText;
        Field second;
        const char16_t* secondText;
        const char16_t* both;
        Field typedOver;
        const char16_t* one;
    };
    const Case cases[] = {
        {Field::kVolts, u"12", Field::kOhms, u"4", u"Press Calculate to update Amps and Watts.",
         Field::kAmps, u"Press Calculate to update Watts."},
        {Field::kVolts, u"12", Field::kAmps, u"2", u"Press Calculate to update Ohms and Watts.",
         Field::kOhms, u"Press Calculate to update Watts."},
        {Field::kVolts, u"12", Field::kWatts, u"24", u"Press Calculate to update Amps and Ohms.",
         Field::kAmps, u"Press Calculate to update Ohms."},
        {Field::kOhms, u"6", Field::kAmps, u"2", u"Press Calculate to update Volts and Watts.",
         Field::kWatts, u"Press Calculate to update Volts."},
        {Field::kAmps, u"2", Field::kWatts, u"24", u"Press Calculate to update Volts and Ohms.",
         Field::kOhms, u"Press Calculate to update Volts."},
        {Field::kOhms, u"6", Field::kWatts, u"24", u"Press Calculate to update Volts and Amps.",
         Field::kVolts, u"Press Calculate to update Amps."},
    };
    for (const Case& k : cases) {
        Calculator c;
        Type(c, k.first, k.firstText);
        Type(c, k.second, k.secondText);
        c.Calculate();
        c.Focus(k.first);
        c.Edit(k.first, u"3");
        EXPECT_TRUE(c.Status().ends_with(std::u16string(u". ") + k.both)) << Printable(c.Status());
        c.Leave(k.first);
        Type(c, k.typedOver, u"1");
        c.Focus(k.second);
        EXPECT_TRUE(c.Status().ends_with(std::u16string(u". ") + k.one)) << Printable(c.Status());
    }
}

// The parts to buy are chosen for the digits the field shows, so that the advice agrees with
// them: every rating's edge, halfway between two standard values, and the range they are sold in.
TEST(Calculator, ChoosesThePartsForTheValueAsShown) {
    struct Case {
        const char16_t* volts;
        const char16_t* ohms;
        Field field;
        const char16_t* readout;
    };
    const Case cases[] = {
        // 10 V across 100 Ω is 1.0000001 W in single precision, shown as 1 W: single precision
        // moves the last digit of the readout, not the advice.
        {u"10", u"100", Field::kWatts, u"1.0000001~W; a 2~W resistor or larger"},
        {u"5", u"200", Field::kWatts, u"125.00001~mW; a 1/4~W resistor or larger"},
        {u"2.5", u"100", Field::kWatts, u"62.50001~mW; a 1/8~W resistor or larger"},
        {u"5", u"100", Field::kWatts, u"250.00003~mW; a 1/2~W resistor or larger"},
        {u"5", u"50", Field::kWatts, u"500.00006~mW; a 1~W resistor or larger"},
        {u"5", u"10", Field::kWatts, u"2.5~W; a 5~W resistor or larger"},
        {u"10", u"20", Field::kWatts, u"5~W; a 10~W resistor or larger"},
        {u"5", u"2", Field::kWatts, u"12.5~W; a 25~W resistor or larger"},
        {u"12.6", u"12.6", Field::kWatts, u"12.6~W; a power resistor rated above 25~W"},
        {u"1.5", u"1m", Field::kOhms, u"1~m\u03a9"},
    };
    for (const Case& k : cases) {
        Calculator c;
        Type(c, Field::kVolts, k.volts);
        Type(c, Field::kOhms, k.ohms);
        c.Calculate();
        EXPECT_EQ(c.Readout(k.field), NoBreak(k.readout))
            << Printable(k.volts) << " " << Printable(k.ohms);
    }
    struct Typed {
        Field field;
        const char16_t* typed;
        const char16_t* readout;
    };
    const Typed typed[] = {
        // Exact ties go to the lower value.
        {Field::kOhms, u"4.9",
         u"4.9~\u03a9; E24~4.7~\u03a9 (\u22124.1~%), E96~4.87~\u03a9 (\u22120.6~%)"},
        {Field::kOhms, u"3.15",
         u"3.15~\u03a9; E24~3~\u03a9 (\u22124.8~%), E96~3.16~\u03a9 (+0.3~%)"},
        {Field::kOhms, u"9.55",
         u"9.55~\u03a9; E24~9.1~\u03a9 (\u22124.7~%), E96~9.53~\u03a9 (\u22120.2~%)"},
        // A typed value is rounded to the six digits a result would show.
        {Field::kWatts, u"0.1250004", u"125.0004~mW; a 1/4~W resistor or larger"},
        // Resistors of the series are sold from 1 Ω to 10 MΩ.
        {Field::kOhms, u"1", u"1~\u03a9; E24~1~\u03a9 (exact), E96~1~\u03a9 (exact)"},
        {Field::kOhms, u"10M", u"10~M\u03a9; E24~10~M\u03a9 (exact), E96~10~M\u03a9 (exact)"},
        {Field::kOhms, u"0.999999", u"999.999~m\u03a9"},
        {Field::kOhms, u"150u", u"150~\u00b5\u03a9"},
        {Field::kOhms, u"22M", u"22~M\u03a9"},
    };
    for (const Typed& k : typed) {
        Calculator c;
        c.Edit(k.field, k.typed);
        EXPECT_EQ(c.Readout(k.field), NoBreak(k.readout)) << Printable(k.typed);
    }
}

// Every spelling of a field's own unit is no news; every spelling of another field's is refused.
TEST(Calculator, TakesEverySpellingOfTheFieldsOwnUnit) {
    for (Field f : kFields) {
        for (std::u16string_view spelling : InfoOf(f).spellings) {
            for (const std::u16string& unit :
                 {std::u16string(spelling), Upper(spelling), u" " + std::u16string(spelling)}) {
                Calculator c;
                c.Focus(f);
                c.Edit(f, u"2" + unit);
                EXPECT_EQ(c.Status().find(u"ignoring"), std::u16string::npos)
                    << Printable(unit) << ": " << Printable(c.Status());
            }
        }
        for (const Field other : kFields) {
            if (other == f) {
                continue;
            }
            for (std::u16string_view spelling : InfoOf(other).spellings) {
                Calculator c;
                c.Focus(f);
                c.Edit(f, u"2 " + std::u16string(spelling));
                EXPECT_EQ(c.Readout(f), u"unknown") << Printable(spelling);
                EXPECT_NE(c.Status().find(u"\" is a "), std::u16string::npos)
                    << Printable(c.Status());
            }
        }
    }
}

// Under the decimal comma every number the model writes has the comma, so that a result copied
// back reads as itself.
TEST(Calculator, WritesTheUsersDecimalMark) {
    Calculator c(u',');
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"1.840");
    c.Calculate();
    EXPECT_EQ(Texts(c), (Shown{u"12", u"6,52174 mA", u"1.840", u"78,2609 mW"}));
    EXPECT_EQ(c.Readout(Field::kAmps), NoBreak(u"6,521739~mA"));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Ohms."));
    c.Focus(Field::kOhms);
    EXPECT_EQ(c.Status(), NoBreak(u"Ohms: 1,84~k\u03a9"));
    c.Edit(Field::kOhms, u"1e39");
    EXPECT_EQ(c.Status(), NoBreak(u"Ohms: above 3,40282e+38~\u03a9, too large for single "
                                  u"precision. Press Calculate to update Amps and Watts."));
    // A result pasted back into a field reads as the value it shows.
    Calculator again(u',');
    Type(again, Field::kAmps, c.Text(Field::kAmps));
    EXPECT_EQ(again.Readout(Field::kAmps), NoBreak(u"6,52174~mA"));
}

TEST(Calculator, StatusFollowsTheFocusNotChangesMadeElsewhere) {
    Calculator c;
    // A change made while the field has no focus (by assistive software, say) leaves the status.
    c.Edit(Field::kVolts, u"12");
    EXPECT_EQ(c.Status(), kStartStatus);
    // Taking the focus shows what a non-empty field holds; an empty one leaves the status alone.
    c.Focus(Field::kVolts);
    EXPECT_EQ(c.Status(), NoBreak(u"Volts: 12~V"));
    c.Leave(Field::kVolts);
    c.Focus(Field::kOhms);
    EXPECT_EQ(c.Status(), NoBreak(u"Volts: 12~V"));
    c.Edit(Field::kOhms, u"3");
    c.Leave(Field::kOhms);
    c.Calculate();
    // A result shows the exact value it was rounded from.
    c.Focus(Field::kAmps);
    EXPECT_EQ(c.Status(), NoBreak(u"Amps: 4~A"));
    c.Leave(Field::kAmps);
    c.Focus(Field::kWatts);
    EXPECT_EQ(c.Status(), NoBreak(u"Watts: 48~W"));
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
    EXPECT_EQ(c.Status(), NoBreak(u"Volts: 12~V. Press Calculate to update Amps and Ohms."));
    EXPECT_EQ(c.Readout(Field::kAmps),
              NoBreak(u"6.521739~A. This result was calculated before your change."));
    // Typing over one result leaves the other behind alone.
    c.Leave(Field::kVolts);
    Type(c, Field::kAmps, u"2");
    c.Focus(Field::kWatts);
    EXPECT_EQ(c.Status(), NoBreak(u"Watts: 1.5~kW. Press Calculate to update Ohms."));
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
              NoBreak(u"6~\u03a9; E24~6.2~\u03a9 (+3.3~%), E96~6.04~\u03a9 (+0.7~%)"));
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
    EXPECT_EQ(c.Status(), u"Cleared. Press Esc again to close Brevant.");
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

// Undo right after Clear or Escape puts the four fields back as they were: their texts, whose
// each was, the results fresh or left behind, and the readouts; once. An edit since forgets them.
TEST(Calculator, PutsBackWhatClearOrEscapeEmptied) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Clear");
        Calculator c;
        EXPECT_FALSE(c.CanPutBack());
        EXPECT_FALSE(c.PutBack());
        Type(c, Field::kVolts, u"12");
        Type(c, Field::kOhms, u"4k7");
        c.Calculate();
        Type(c, Field::kAmps, u"10m note");  // over a result: the user's now
        const Shown before = Texts(c);
        const Shown readouts = Readouts(c);
        ASSERT_TRUE(c.IsStale(Field::kWatts));
        if (escape) {
            EXPECT_TRUE(c.Escape());
        } else {
            c.Clear();
        }
        // Emptying empty fields keeps what the first emptied.
        c.Clear();
        EXPECT_EQ(Texts(c), Shown{});
        EXPECT_TRUE(c.CanPutBack());
        EXPECT_TRUE(c.PutBack());
        EXPECT_EQ(c.Status(),
                  escape ? u"Put back what Esc emptied." : u"Put back what Clear emptied.");
        EXPECT_EQ(Texts(c), before);
        EXPECT_EQ(Readouts(c), readouts);
        EXPECT_FALSE(c.IsResult(Field::kAmps));
        EXPECT_TRUE(c.IsResult(Field::kWatts) && c.IsStale(Field::kWatts));
        // The deciding pair is what it was: Amps, changed since the last Calculate, decides.
        c.Calculate();
        EXPECT_EQ(c.Status().substr(0, 27), u"Solved from Volts and Amps.");
        // Once only.
        EXPECT_FALSE(c.PutBack());
        EXPECT_EQ(Texts(c).volts, u"12");
    }
    // Whatever is typed after a Clear is the user's new start: nothing goes back over it.
    Calculator c;
    Type(c, Field::kVolts, u"12");
    c.Clear();
    Type(c, Field::kOhms, u"4");
    EXPECT_FALSE(c.CanPutBack());
    EXPECT_FALSE(c.PutBack());
    EXPECT_EQ(Texts(c), (Shown{u"", u"", u"4", u""}));
}

TEST(Calculator, SaysWhatIsMissingWhenNothingCanBeSolved) {
    struct Case {
        std::array<const char16_t*, 4> typed;  // volts, amps, ohms, watts; null: not typed
        const char16_t* status;
    };
    const Case cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, u"Two known values needed: none is known yet."},
        {{u"12", nullptr, nullptr, nullptr}, u"Two known values needed: only Volts is known."},
        {{u"", u"abc", u"-4", u"1e-40"},
         u"Two known values needed: none is known yet. Amps has no number. Ohms: only values above "
         u"zero count. Watts: below 1.17549e-38~W, too small for single precision."},
        {{u"12", u"12 V", u"12 V + 2 A", u"12 V \u00d7 12 V"},
         u"Two known values needed: only Volts is known. Amps: \"12 V\" is a voltage, not a "
         u"current. Ohms: \"12 V + 2 A\" adds unlike units. Watts: \"12 V \u00d7 12 V\" is in "
         u"V\u00b2, not a power."},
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
        EXPECT_EQ(c.Status(), NoBreak(k.status));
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
         {u"12~V", u"2.5531915~mA", u"4.7~k\u03a9; E24~4.7~k\u03a9 (exact), E96~4.75~k\u03a9 (+1.1~%)", u"30.638298~mW; a 1/8~W resistor or larger"}},
        {{u"230", u"10", u"", u""}, {u"230", u"10", u"23 \u03a9", u"2.3 kW"},
         {u"230~V", u"10~A", u"23~\u03a9; E24~22~\u03a9 (\u22124.3~%), E96~23.2~\u03a9 (+0.9~%)", u"2.3~kW; a power resistor rated above 25~W"}},
        {{u"220", u"", u"", u"0.5"}, {u"220", u"2.27273 mA", u"96.8 k\u03a9", u"0.5"},
         {u"220~V", u"2.2727272~mA", u"96.8~k\u03a9; E24~100~k\u03a9 (+3.3~%), E96~97.6~k\u03a9 (+0.8~%)", u"500~mW; a 1~W resistor or larger"}},
        {{u"", u"20m", u"330", u""}, {u"6.6 V", u"20m", u"330", u"132 mW"},
         {u"6.6~V", u"20~mA", u"330~\u03a9; E24~330~\u03a9 (exact), E96~332~\u03a9 (+0.6~%)", u"132~mW; a 1/2~W resistor or larger"}},
        {{u"", u"20 mA", u"", u"240m"}, {u"12 V", u"20 mA", u"600 \u03a9", u"240m"},
         {u"12~V", u"20~mA", u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)", u"240~mW; a 1/2~W resistor or larger"}},
        // A quarter watt as a fraction, and as a decimal: the same.
        {{u"", u"", u"1k", u"1/4"}, {u"15.8114 V", u"15.8114 mA", u"1k", u"1/4"},
         {u"15.811389~V", u"15.81139~mA", u"1~k\u03a9; E24~1~k\u03a9 (exact), E96~1~k\u03a9 (exact)", u"250~mW; a 1/2~W resistor or larger"}},
        {{u"", u"", u"1k", u"0.25"}, {u"15.8114 V", u"15.8114 mA", u"1k", u"0.25"},
         {u"15.811389~V", u"15.81139~mA", u"1~k\u03a9; E24~1~k\u03a9 (exact), E96~1~k\u03a9 (exact)", u"250~mW; a 1/2~W resistor or larger"}},
        {{u"1", u"", u"3", u""}, {u"1", u"333.333 mA", u"3", u"333.333 mW"},
         {u"1~V", u"333.33334~mA", u"3~\u03a9; E24~3~\u03a9 (exact), E96~3.01~\u03a9 (+0.3~%)", u"333.33337~mW; a 1~W resistor or larger"}},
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
        EXPECT_EQ(Readouts(c), NoBreak(k.readouts));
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
              NoBreak(u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)"));
    EXPECT_EQ(c.Text(Field::kWatts), u"240 mW");
    EXPECT_EQ(c.Readout(Field::kWatts), NoBreak(u"240~mW; a 1/2~W resistor or larger"));
    EXPECT_EQ(c.Status(), NoBreak(u"Solved from Volts and Amps."));
    // Nothing is added for a value that is not known, nor to the other fields.
    EXPECT_EQ(c.Readout(Field::kVolts), NoBreak(u"12~V"));
    Type(c, Field::kOhms, u"abc");
    Type(c, Field::kWatts, u"-1");
    EXPECT_EQ(c.Readout(Field::kOhms), NoBreak(u"unknown"));
    EXPECT_EQ(c.Readout(Field::kWatts), NoBreak(u"unknown"));
    // Too much for any resistor but a power resistor, and a deviation below a tenth of a percent.
    Type(c, Field::kWatts, u"30");
    EXPECT_EQ(c.Readout(Field::kWatts), NoBreak(u"30~W; a power resistor rated above 25~W"));
    Type(c, Field::kOhms, u"2R21");
    EXPECT_EQ(c.Readout(Field::kOhms),
              NoBreak(u"2.21~\u03a9; E24~2.2~\u03a9 (\u22120.5~%), E96~2.21~\u03a9 (exact)"));
    Type(c, Field::kOhms, u"2.2105");
    EXPECT_EQ(c.Readout(Field::kOhms),
              NoBreak(u"2.2105~\u03a9; E24~2.2~\u03a9 (\u22120.5~%), E96~2.21~\u03a9 (exact)"));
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
        const float value = ParseQuantity(text, kPoint);
        // The readout keeps the number with its unit.
        std::u16string expected =
            value > 0 ? FormatEngineering(value, kUnitVolts, kPoint) : std::u16string(u"unknown");
        std::replace(expected.begin(), expected.end(), u' ', u'\u00a0');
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
    const char* name = std::getenv("BREVANT_COMMA_LOCALE");
    name = name ? name : "de_DE.UTF-8";
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
        << "the " << name << " locale must be generated (the test set-up does so)";
    if (std::string_view(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << name << " has no decimal comma here";
    }
    // Where the C++ library knows no locale by name but "C" (mingw's), the C library's stands
    // alone; one built without exceptions (WebAssembly's) has no C locale with a comma either.
#if __cpp_exceptions
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
    }
#endif
    Calculator c;
    c.Edit(Field::kVolts, u"12.5");
    c.Edit(Field::kOhms, u"2.5");
    c.Calculate();
    const Shown got = Texts(c);
    const Shown readouts = Readouts(c);
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(got, (Shown{u"12.5", u"5 A", u"2.5", u"62.5 W"}));
    EXPECT_EQ(
        readouts,
        NoBreak(Shown{u"12.5~V", u"5~A",
                      u"2.5~\u03a9; E24~2.4~\u03a9 (\u22124.0~%), E96~2.49~\u03a9 (\u22120.4~%)",
                      u"62.5~W; a power resistor rated above 25~W"}));
}

}  // namespace
