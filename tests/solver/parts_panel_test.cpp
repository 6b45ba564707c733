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

// What each language's panel reads, for a table of presses that between them fill every sentence
// the panel has: currents with the next value up, a pair with one rating and with two, a value
// no series sells, the hint, a solved power and a pair without ratings. Each language is written
// with its own decimal mark.
struct PanelPress {
    std::u16string_view volts, amps, ohms, watts;
    bool calculate;
};
constexpr PanelPress kPanelPresses[] = {
    {u"12", u"20 mA", u"", u"", true},   {u"5 V - 3.3 V", u"20mA", u"", u"", true},
    {u"", u"", u"1571.43", u"1", false}, {u"", u"", u"1571.43", u"100", false},
    {u"", u"", u"20M", u"0.25", false},  {u"", u"", u"", u"", false},
    {u"230", u"", u"4k7", u"", true},    {u"", u"", u"5.7", u"", false},
};

struct PanelText {
    std::string_view language;
    std::size_t press;
    std::u16string_view text;  // "~" for a no-break space
};
constexpr PanelText kPanelTexts[] = {
    {"en", 0,
     u"E12 560~Ω (−6.7~%, 21.4~mA): green, blue, brown, gold; 680~Ω keeps it under 20~mA "
     u"(17.6~mA)\n"
     u"E24 620~Ω (+3.3~%, 19.4~mA): blue, red, brown, gold\n"
     u"E96 604~Ω (+0.7~%, 19.9~mA): blue, black, yellow, black, brown\n"
     u"E24 pair 300 + 300 = 600~Ω (exact), 1/4~W each\n"
     u"Watts: a 1/2~W resistor or larger"},
    {"en", 1,
     u"E12 82~Ω (−3.5~%, 20.7~mA): grey, red, black, gold; 100~Ω keeps it under 20~mA (17~mA)\n"
     u"E24 82~Ω (−3.5~%, 20.7~mA): grey, red, black, gold; 91~Ω keeps it under 20~mA (18.7~mA)\n"
     u"E96 84.5~Ω (−0.6~%, 20.1~mA): grey, yellow, green, gold, brown; 86.6~Ω keeps it under 20~mA "
     u"(19.6~mA)\n"
     u"E24 pair 10 + 75 = 85~Ω (exact), 1/8~W each\n"
     u"Watts: a 1/8~W resistor or larger"},
    {"en", 2,
     u"E12 1.5~kΩ (−4.5~%): brown, green, red, gold\n"
     u"E24 1.6~kΩ (+1.8~%): brown, blue, red, gold\n"
     u"E96 1.58~kΩ (+0.5~%): brown, green, grey, brown, brown\n"
     u"E24 pair 3k ∥ 3k3 = 1.57143~kΩ (exact), 2~W and 1~W\n"
     u"Watts: a 2~W resistor or larger"},
    {"en", 3,
     u"E12 1.5~kΩ (−4.5~%): brown, green, red, gold\n"
     u"E24 1.6~kΩ (+1.8~%): brown, blue, red, gold\n"
     u"E96 1.58~kΩ (+0.5~%): brown, green, grey, brown, brown\n"
     u"E24 pair 3k ∥ 3k3 = 1.57143~kΩ (exact), above 25~W each\n"
     u"Watts: a power resistor rated above 25~W"},
    {"en", 4,
     u"Resistors of the standard series are not sold at 20~MΩ.\n"
     u"Watts: a 1/2~W resistor or larger"},
    {"en", 5, u"Shown once Ohms or Watts is known."},
    {"en", 6,
     u"E12 4.7~kΩ (exact): yellow, violet, red, gold\n"
     u"E24 4.7~kΩ (exact): yellow, violet, red, gold\n"
     u"E96 4.75~kΩ (+1.1~%): yellow, violet, green, brown, brown\n"
     u"Watts: a 25~W resistor or larger"},
    {"en", 7,
     u"E12 5.6~Ω (−1.8~%): green, blue, gold, gold\n"
     u"E24 5.6~Ω (−1.8~%): green, blue, gold, gold\n"
     u"E96 5.76~Ω (+1.1~%): green, violet, blue, silver, brown\n"
     u"E24 pair 2R7 + 3 = 5.7~Ω (exact)"},
    {"de", 0,
     u"E12 560~Ω (−6,7~%, 21,4~mA): grün, blau, braun, gold; mit 680~Ω bleibt der Strom unter "
     u"20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3~%, 19,4~mA): blau, rot, braun, gold\n"
     u"E96 604~Ω (+0,7~%, 19,9~mA): blau, schwarz, gelb, schwarz, braun\n"
     u"E24-Paar 300 + 300 = 600~Ω (exakt), je 1/4~W\n"
     u"Leistung: ein Widerstand mit mindestens 1/2~W Belastbarkeit"},
    {"de", 1,
     u"E12 82~Ω (−3,5~%, 20,7~mA): grau, rot, schwarz, gold; mit 100~Ω bleibt der Strom unter "
     u"20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5~%, 20,7~mA): grau, rot, schwarz, gold; mit 91~Ω bleibt der Strom unter 20~mA "
     u"(18,7~mA)\n"
     u"E96 84,5~Ω (−0,6~%, 20,1~mA): grau, gelb, grün, gold, braun; mit 86,6~Ω bleibt der Strom "
     u"unter 20~mA (19,6~mA)\n"
     u"E24-Paar 10 + 75 = 85~Ω (exakt), je 1/8~W\n"
     u"Leistung: ein Widerstand mit mindestens 1/8~W Belastbarkeit"},
    {"de", 2,
     u"E12 1,5~kΩ (−4,5~%): braun, grün, rot, gold\n"
     u"E24 1,6~kΩ (+1,8~%): braun, blau, rot, gold\n"
     u"E96 1,58~kΩ (+0,5~%): braun, grün, grau, braun, braun\n"
     u"E24-Paar 3k ∥ 3k3 = 1,57143~kΩ (exakt), 2~W und 1~W\n"
     u"Leistung: ein Widerstand mit mindestens 2~W Belastbarkeit"},
    {"de", 3,
     u"E12 1,5~kΩ (−4,5~%): braun, grün, rot, gold\n"
     u"E24 1,6~kΩ (+1,8~%): braun, blau, rot, gold\n"
     u"E96 1,58~kΩ (+0,5~%): braun, grün, grau, braun, braun\n"
     u"E24-Paar 3k ∥ 3k3 = 1,57143~kΩ (exakt), je über 25~W\n"
     u"Leistung: ein Leistungswiderstand mit mehr als 25~W Belastbarkeit"},
    {"de", 4,
     u"Für 20~MΩ gibt es keine Widerstände der E-Reihen.\n"
     u"Leistung: ein Widerstand mit mindestens 1/2~W Belastbarkeit"},
    {"de", 5, u"Erscheint, sobald Widerstand oder Leistung bekannt ist."},
    {"de", 6,
     u"E12 4,7~kΩ (exakt): gelb, violett, rot, gold\n"
     u"E24 4,7~kΩ (exakt): gelb, violett, rot, gold\n"
     u"E96 4,75~kΩ (+1,1~%): gelb, violett, grün, braun, braun\n"
     u"Leistung: ein Widerstand mit mindestens 25~W Belastbarkeit"},
    {"de", 7,
     u"E12 5,6~Ω (−1,8~%): grün, blau, gold, gold\n"
     u"E24 5,6~Ω (−1,8~%): grün, blau, gold, gold\n"
     u"E96 5,76~Ω (+1,1~%): grün, violett, blau, silber, braun\n"
     u"E24-Paar 2R7 + 3 = 5,7~Ω (exakt)"},
    {"fr", 0,
     u"E12 560~Ω (−6,7\u202f%, 21,4~mA)~: vert, bleu, marron, or~; avec 680~Ω, le courant reste "
     u"inférieur à 20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3\u202f%, 19,4~mA)~: bleu, rouge, marron, or\n"
     u"E96 604~Ω (+0,7\u202f%, 19,9~mA)~: bleu, noir, jaune, noir, marron\n"
     u"Paire E24 300 + 300 = 600~Ω (exact), 1/4~W chacune\n"
     u"Puissance~: une résistance de 1/2~W ou plus"},
    {"fr", 1,
     u"E12 82~Ω (−3,5\u202f%, 20,7~mA)~: gris, rouge, noir, or~; avec 100~Ω, le courant reste "
     u"inférieur à 20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5\u202f%, 20,7~mA)~: gris, rouge, noir, or~; avec 91~Ω, le courant reste "
     u"inférieur à 20~mA (18,7~mA)\n"
     u"E96 84,5~Ω (−0,6\u202f%, 20,1~mA)~: gris, jaune, vert, or, marron~; avec 86,6~Ω, le courant "
     u"reste inférieur à 20~mA (19,6~mA)\n"
     u"Paire E24 10 + 75 = 85~Ω (exact), 1/8~W chacune\n"
     u"Puissance~: une résistance de 1/8~W ou plus"},
    {"fr", 2,
     u"E12 1,5~kΩ (−4,5\u202f%)~: marron, vert, rouge, or\n"
     u"E24 1,6~kΩ (+1,8\u202f%)~: marron, bleu, rouge, or\n"
     u"E96 1,58~kΩ (+0,5\u202f%)~: marron, vert, gris, marron, marron\n"
     u"Paire E24 3k ∥ 3k3 = 1,57143~kΩ (exact), 2~W et 1~W\n"
     u"Puissance~: une résistance de 2~W ou plus"},
    {"fr", 3,
     u"E12 1,5~kΩ (−4,5\u202f%)~: marron, vert, rouge, or\n"
     u"E24 1,6~kΩ (+1,8\u202f%)~: marron, bleu, rouge, or\n"
     u"E96 1,58~kΩ (+0,5\u202f%)~: marron, vert, gris, marron, marron\n"
     u"Paire E24 3k ∥ 3k3 = 1,57143~kΩ (exact), plus de 25~W chacune\n"
     u"Puissance~: une résistance de puissance de plus de 25~W"},
    {"fr", 4,
     u"Les résistances des séries normalisées ne se vendent pas à 20~MΩ.\n"
     u"Puissance~: une résistance de 1/2~W ou plus"},
    {"fr", 5, u"Affiché dès que la résistance ou la puissance est connue."},
    {"fr", 6,
     u"E12 4,7~kΩ (exact)~: jaune, violet, rouge, or\n"
     u"E24 4,7~kΩ (exact)~: jaune, violet, rouge, or\n"
     u"E96 4,75~kΩ (+1,1\u202f%)~: jaune, violet, vert, marron, marron\n"
     u"Puissance~: une résistance de 25~W ou plus"},
    {"fr", 7,
     u"E12 5,6~Ω (−1,8\u202f%)~: vert, bleu, or, or\n"
     u"E24 5,6~Ω (−1,8\u202f%)~: vert, bleu, or, or\n"
     u"E96 5,76~Ω (+1,1\u202f%)~: vert, violet, bleu, argent, marron\n"
     u"Paire E24 2R7 + 3 = 5,7~Ω (exact)"},
    {"es", 0,
     u"E12 560~Ω (−6,7~%, 21,4~mA): verde, azul, marrón, dorado; con 680~Ω la corriente queda por "
     u"debajo de 20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3~%, 19,4~mA): azul, rojo, marrón, dorado\n"
     u"E96 604~Ω (+0,7~%, 19,9~mA): azul, negro, amarillo, negro, marrón\n"
     u"Par E24 300 + 300 = 600~Ω (exacto), 1/4~W cada una\n"
     u"Potencia: una resistencia de al menos 1/2~W"},
    {"es", 1,
     u"E12 82~Ω (−3,5~%, 20,7~mA): gris, rojo, negro, dorado; con 100~Ω la corriente queda por "
     u"debajo de 20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5~%, 20,7~mA): gris, rojo, negro, dorado; con 91~Ω la corriente queda por "
     u"debajo de 20~mA (18,7~mA)\n"
     u"E96 84,5~Ω (−0,6~%, 20,1~mA): gris, amarillo, verde, dorado, marrón; con 86,6~Ω la "
     u"corriente queda por debajo de 20~mA (19,6~mA)\n"
     u"Par E24 10 + 75 = 85~Ω (exacto), 1/8~W cada una\n"
     u"Potencia: una resistencia de al menos 1/8~W"},
    {"es", 2,
     u"E12 1,5~kΩ (−4,5~%): marrón, verde, rojo, dorado\n"
     u"E24 1,6~kΩ (+1,8~%): marrón, azul, rojo, dorado\n"
     u"E96 1,58~kΩ (+0,5~%): marrón, verde, gris, marrón, marrón\n"
     u"Par E24 3k ∥ 3k3 = 1,57143~kΩ (exacto), 2~W y 1~W\n"
     u"Potencia: una resistencia de al menos 2~W"},
    {"es", 3,
     u"E12 1,5~kΩ (−4,5~%): marrón, verde, rojo, dorado\n"
     u"E24 1,6~kΩ (+1,8~%): marrón, azul, rojo, dorado\n"
     u"E96 1,58~kΩ (+0,5~%): marrón, verde, gris, marrón, marrón\n"
     u"Par E24 3k ∥ 3k3 = 1,57143~kΩ (exacto), más de 25~W cada una\n"
     u"Potencia: una resistencia de potencia de más de 25~W"},
    {"es", 4,
     u"No se venden resistencias de las series normalizadas de 20~MΩ.\n"
     u"Potencia: una resistencia de al menos 1/2~W"},
    {"es", 5, u"Se muestra en cuanto se conoce la resistencia o la potencia."},
    {"es", 6,
     u"E12 4,7~kΩ (exacto): amarillo, violeta, rojo, dorado\n"
     u"E24 4,7~kΩ (exacto): amarillo, violeta, rojo, dorado\n"
     u"E96 4,75~kΩ (+1,1~%): amarillo, violeta, verde, marrón, marrón\n"
     u"Potencia: una resistencia de al menos 25~W"},
    {"es", 7,
     u"E12 5,6~Ω (−1,8~%): verde, azul, dorado, dorado\n"
     u"E24 5,6~Ω (−1,8~%): verde, azul, dorado, dorado\n"
     u"E96 5,76~Ω (+1,1~%): verde, violeta, azul, plateado, marrón\n"
     u"Par E24 2R7 + 3 = 5,7~Ω (exacto)"},
    {"it", 0,
     u"E12 560~Ω (−6,7%, 21,4~mA): verde, blu, marrone, oro; con 680~Ω la corrente resta sotto "
     u"20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3%, 19,4~mA): blu, rosso, marrone, oro\n"
     u"E96 604~Ω (+0,7%, 19,9~mA): blu, nero, giallo, nero, marrone\n"
     u"Coppia E24 300 + 300 = 600~Ω (esatto), 1/4~W ciascuno\n"
     u"Potenza: un resistore da 1/2~W o superiore"},
    {"it", 1,
     u"E12 82~Ω (−3,5%, 20,7~mA): grigio, rosso, nero, oro; con 100~Ω la corrente resta sotto "
     u"20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5%, 20,7~mA): grigio, rosso, nero, oro; con 91~Ω la corrente resta sotto 20~mA "
     u"(18,7~mA)\n"
     u"E96 84,5~Ω (−0,6%, 20,1~mA): grigio, giallo, verde, oro, marrone; con 86,6~Ω la corrente "
     u"resta sotto 20~mA (19,6~mA)\n"
     u"Coppia E24 10 + 75 = 85~Ω (esatto), 1/8~W ciascuno\n"
     u"Potenza: un resistore da 1/8~W o superiore"},
    {"it", 2,
     u"E12 1,5~kΩ (−4,5%): marrone, verde, rosso, oro\n"
     u"E24 1,6~kΩ (+1,8%): marrone, blu, rosso, oro\n"
     u"E96 1,58~kΩ (+0,5%): marrone, verde, grigio, marrone, marrone\n"
     u"Coppia E24 3k ∥ 3k3 = 1,57143~kΩ (esatto), 2~W e 1~W\n"
     u"Potenza: un resistore da 2~W o superiore"},
    {"it", 3,
     u"E12 1,5~kΩ (−4,5%): marrone, verde, rosso, oro\n"
     u"E24 1,6~kΩ (+1,8%): marrone, blu, rosso, oro\n"
     u"E96 1,58~kΩ (+0,5%): marrone, verde, grigio, marrone, marrone\n"
     u"Coppia E24 3k ∥ 3k3 = 1,57143~kΩ (esatto), oltre 25~W ciascuno\n"
     u"Potenza: un resistore di potenza oltre 25~W"},
    {"it", 4,
     u"Non esistono resistori delle serie normalizzate da 20~MΩ.\n"
     u"Potenza: un resistore da 1/2~W o superiore"},
    {"it", 5, u"Compare non appena è nota la resistenza o la potenza."},
    {"it", 6,
     u"E12 4,7~kΩ (esatto): giallo, viola, rosso, oro\n"
     u"E24 4,7~kΩ (esatto): giallo, viola, rosso, oro\n"
     u"E96 4,75~kΩ (+1,1%): giallo, viola, verde, marrone, marrone\n"
     u"Potenza: un resistore da 25~W o superiore"},
    {"it", 7,
     u"E12 5,6~Ω (−1,8%): verde, blu, oro, oro\n"
     u"E24 5,6~Ω (−1,8%): verde, blu, oro, oro\n"
     u"E96 5,76~Ω (+1,1%): verde, viola, blu, argento, marrone\n"
     u"Coppia E24 2R7 + 3 = 5,7~Ω (esatto)"},
    {"pt_BR", 0,
     u"E12 560~Ω (−6,7%, 21,4~mA): verde, azul, marrom, dourado; com 680~Ω a corrente fica abaixo "
     u"de 20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3%, 19,4~mA): azul, vermelho, marrom, dourado\n"
     u"E96 604~Ω (+0,7%, 19,9~mA): azul, preto, amarelo, preto, marrom\n"
     u"Par E24 300 + 300 = 600~Ω (exato), 1/4~W cada\n"
     u"Potência: um resistor de pelo menos 1/2~W"},
    {"pt_BR", 1,
     u"E12 82~Ω (−3,5%, 20,7~mA): cinza, vermelho, preto, dourado; com 100~Ω a corrente fica "
     u"abaixo de 20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5%, 20,7~mA): cinza, vermelho, preto, dourado; com 91~Ω a corrente fica abaixo "
     u"de 20~mA (18,7~mA)\n"
     u"E96 84,5~Ω (−0,6%, 20,1~mA): cinza, amarelo, verde, dourado, marrom; com 86,6~Ω a corrente "
     u"fica abaixo de 20~mA (19,6~mA)\n"
     u"Par E24 10 + 75 = 85~Ω (exato), 1/8~W cada\n"
     u"Potência: um resistor de pelo menos 1/8~W"},
    {"pt_BR", 2,
     u"E12 1,5~kΩ (−4,5%): marrom, verde, vermelho, dourado\n"
     u"E24 1,6~kΩ (+1,8%): marrom, azul, vermelho, dourado\n"
     u"E96 1,58~kΩ (+0,5%): marrom, verde, cinza, marrom, marrom\n"
     u"Par E24 3k ∥ 3k3 = 1,57143~kΩ (exato), 2~W e 1~W\n"
     u"Potência: um resistor de pelo menos 2~W"},
    {"pt_BR", 3,
     u"E12 1,5~kΩ (−4,5%): marrom, verde, vermelho, dourado\n"
     u"E24 1,6~kΩ (+1,8%): marrom, azul, vermelho, dourado\n"
     u"E96 1,58~kΩ (+0,5%): marrom, verde, cinza, marrom, marrom\n"
     u"Par E24 3k ∥ 3k3 = 1,57143~kΩ (exato), acima de 25~W cada\n"
     u"Potência: um resistor de potência acima de 25~W"},
    {"pt_BR", 4,
     u"Não há resistores das séries padronizadas de 20~MΩ.\n"
     u"Potência: um resistor de pelo menos 1/2~W"},
    {"pt_BR", 5, u"Aparece assim que a resistência ou a potência for conhecida."},
    {"pt_BR", 6,
     u"E12 4,7~kΩ (exato): amarelo, violeta, vermelho, dourado\n"
     u"E24 4,7~kΩ (exato): amarelo, violeta, vermelho, dourado\n"
     u"E96 4,75~kΩ (+1,1%): amarelo, violeta, verde, marrom, marrom\n"
     u"Potência: um resistor de pelo menos 25~W"},
    {"pt_BR", 7,
     u"E12 5,6~Ω (−1,8%): verde, azul, dourado, dourado\n"
     u"E24 5,6~Ω (−1,8%): verde, azul, dourado, dourado\n"
     u"E96 5,76~Ω (+1,1%): verde, violeta, azul, prateado, marrom\n"
     u"Par E24 2R7 + 3 = 5,7~Ω (exato)"},
    {"nl", 0,
     u"E12 560~Ω (−6,7%, 21,4~mA): groen, blauw, bruin, goud; met 680~Ω blijft de stroom onder "
     u"20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3%, 19,4~mA): blauw, rood, bruin, goud\n"
     u"E96 604~Ω (+0,7%, 19,9~mA): blauw, zwart, geel, zwart, bruin\n"
     u"E24-paar 300 + 300 = 600~Ω (exact), elk 1/4~W\n"
     u"Vermogen: een weerstand van 1/2~W of meer"},
    {"nl", 1,
     u"E12 82~Ω (−3,5%, 20,7~mA): grijs, rood, zwart, goud; met 100~Ω blijft de stroom onder 20~mA "
     u"(17~mA)\n"
     u"E24 82~Ω (−3,5%, 20,7~mA): grijs, rood, zwart, goud; met 91~Ω blijft de stroom onder 20~mA "
     u"(18,7~mA)\n"
     u"E96 84,5~Ω (−0,6%, 20,1~mA): grijs, geel, groen, goud, bruin; met 86,6~Ω blijft de stroom "
     u"onder 20~mA (19,6~mA)\n"
     u"E24-paar 10 + 75 = 85~Ω (exact), elk 1/8~W\n"
     u"Vermogen: een weerstand van 1/8~W of meer"},
    {"nl", 2,
     u"E12 1,5~kΩ (−4,5%): bruin, groen, rood, goud\n"
     u"E24 1,6~kΩ (+1,8%): bruin, blauw, rood, goud\n"
     u"E96 1,58~kΩ (+0,5%): bruin, groen, grijs, bruin, bruin\n"
     u"E24-paar 3k ∥ 3k3 = 1,57143~kΩ (exact), 2~W en 1~W\n"
     u"Vermogen: een weerstand van 2~W of meer"},
    {"nl", 3,
     u"E12 1,5~kΩ (−4,5%): bruin, groen, rood, goud\n"
     u"E24 1,6~kΩ (+1,8%): bruin, blauw, rood, goud\n"
     u"E96 1,58~kΩ (+0,5%): bruin, groen, grijs, bruin, bruin\n"
     u"E24-paar 3k ∥ 3k3 = 1,57143~kΩ (exact), elk boven 25~W\n"
     u"Vermogen: een vermogensweerstand van meer dan 25~W"},
    {"nl", 4,
     u"Weerstanden van 20~MΩ zijn in de standaardreeksen niet te koop.\n"
     u"Vermogen: een weerstand van 1/2~W of meer"},
    {"nl", 5, u"Verschijnt zodra de weerstand of het vermogen bekend is."},
    {"nl", 6,
     u"E12 4,7~kΩ (exact): geel, violet, rood, goud\n"
     u"E24 4,7~kΩ (exact): geel, violet, rood, goud\n"
     u"E96 4,75~kΩ (+1,1%): geel, violet, groen, bruin, bruin\n"
     u"Vermogen: een weerstand van 25~W of meer"},
    {"nl", 7,
     u"E12 5,6~Ω (−1,8%): groen, blauw, goud, goud\n"
     u"E24 5,6~Ω (−1,8%): groen, blauw, goud, goud\n"
     u"E96 5,76~Ω (+1,1%): groen, violet, blauw, zilver, bruin\n"
     u"E24-paar 2R7 + 3 = 5,7~Ω (exact)"},
    {"pl", 0,
     u"E12 560~Ω (−6,7%, 21,4~mA): zielony, niebieski, brązowy, złoty; przy 680~Ω prąd pozostaje "
     u"poniżej 20~mA (17,6~mA)\n"
     u"E24 620~Ω (+3,3%, 19,4~mA): niebieski, czerwony, brązowy, złoty\n"
     u"E96 604~Ω (+0,7%, 19,9~mA): niebieski, czarny, żółty, czarny, brązowy\n"
     u"Para E24 300 + 300 = 600~Ω (dokładnie), każdy 1/4~W\n"
     u"Moc: rezystor o mocy co najmniej 1/2~W"},
    {"pl", 1,
     u"E12 82~Ω (−3,5%, 20,7~mA): szary, czerwony, czarny, złoty; przy 100~Ω prąd pozostaje "
     u"poniżej 20~mA (17~mA)\n"
     u"E24 82~Ω (−3,5%, 20,7~mA): szary, czerwony, czarny, złoty; przy 91~Ω prąd pozostaje poniżej "
     u"20~mA (18,7~mA)\n"
     u"E96 84,5~Ω (−0,6%, 20,1~mA): szary, żółty, zielony, złoty, brązowy; przy 86,6~Ω prąd "
     u"pozostaje poniżej 20~mA (19,6~mA)\n"
     u"Para E24 10 + 75 = 85~Ω (dokładnie), każdy 1/8~W\n"
     u"Moc: rezystor o mocy co najmniej 1/8~W"},
    {"pl", 2,
     u"E12 1,5~kΩ (−4,5%): brązowy, zielony, czerwony, złoty\n"
     u"E24 1,6~kΩ (+1,8%): brązowy, niebieski, czerwony, złoty\n"
     u"E96 1,58~kΩ (+0,5%): brązowy, zielony, szary, brązowy, brązowy\n"
     u"Para E24 3k ∥ 3k3 = 1,57143~kΩ (dokładnie), 2~W i 1~W\n"
     u"Moc: rezystor o mocy co najmniej 2~W"},
    {"pl", 3,
     u"E12 1,5~kΩ (−4,5%): brązowy, zielony, czerwony, złoty\n"
     u"E24 1,6~kΩ (+1,8%): brązowy, niebieski, czerwony, złoty\n"
     u"E96 1,58~kΩ (+0,5%): brązowy, zielony, szary, brązowy, brązowy\n"
     u"Para E24 3k ∥ 3k3 = 1,57143~kΩ (dokładnie), każdy powyżej 25~W\n"
     u"Moc: rezystor o mocy powyżej 25~W"},
    {"pl", 4,
     u"W szeregach znormalizowanych nie ma rezystorów o wartości 20~MΩ.\n"
     u"Moc: rezystor o mocy co najmniej 1/2~W"},
    {"pl", 5, u"Pojawi się, gdy znana będzie rezystancja lub moc."},
    {"pl", 6,
     u"E12 4,7~kΩ (dokładnie): żółty, fioletowy, czerwony, złoty\n"
     u"E24 4,7~kΩ (dokładnie): żółty, fioletowy, czerwony, złoty\n"
     u"E96 4,75~kΩ (+1,1%): żółty, fioletowy, zielony, brązowy, brązowy\n"
     u"Moc: rezystor o mocy co najmniej 25~W"},
    {"pl", 7,
     u"E12 5,6~Ω (−1,8%): zielony, niebieski, złoty, złoty\n"
     u"E24 5,6~Ω (−1,8%): zielony, niebieski, złoty, złoty\n"
     u"E96 5,76~Ω (+1,1%): zielony, fioletowy, niebieski, srebrny, brązowy\n"
     u"Para E24 2R7 + 3 = 5,7~Ω (dokładnie)"},
};

TEST(PartsPanel, ReadsTheSameInEveryLanguage) {
    for (const PanelText& expected : kPanelTexts) {
        const bool english = expected.language == "en";
        const PanelPress& press = kPanelPresses[expected.press];
        Calculator c(english ? u'.' : u',', expected.language);
        // The fields left empty are not typed in.
        const auto type = [&](Field field, std::u16string_view text) {
            std::u16string withMark(text);
            std::replace(withMark.begin(), withMark.end(), u'.', english ? u'.' : u',');
            if (!withMark.empty()) {
                Type(c, field, withMark);
            }
        };
        type(Field::kVolts, press.volts);
        type(Field::kAmps, press.amps);
        type(Field::kOhms, press.ohms);
        type(Field::kWatts, press.watts);
        if (press.calculate) {
            c.Calculate();
        }
        SCOPED_TRACE(std::string(expected.language) + ", press " + std::to_string(expected.press));
        EXPECT_EQ(Printable(c.Parts()), Printable(NoBreak(expected.text)));
        // The lines are the text's, a line each.
        std::u16string whole;
        for (const PartsLine& line : c.PartsLines()) {
            whole += (whole.empty() ? u"" : u"\n") + std::u16string(line.text);
        }
        EXPECT_EQ(whole, c.Parts());
    }
}

}  // namespace
