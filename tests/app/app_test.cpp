// The calculator as a user meets it: the program's own WinMain runs the dialog through the real
// modal loop, and the tests type and click through the test driver, on every back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brevantDlg.h"
#include "i18n/translation.h"
#include "modal_driver.h"
#include "resources/resource.h"
#include "tests/solver/test_text.h"

namespace {

using Text = std::u16string;
using Row = std::array<Text, 4>;

constexpr std::array<int, 4> kFieldIds = {IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS};

Text Status(DialogDriver& d) {
    return d.Text(IDC_STATUS);
}

// The status line has this sentence, as the worked example lists what each row must say.
bool Has(const Text& status, const Text& sentence) {
    return status.find(sentence) != Text::npos;
}

// The fields from top to bottom: Volts, Amps, Ohms, Watts.
Row Shown(DialogDriver& d) {
    Row texts;
    for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
        texts[i] = d.Text(kFieldIds[i]);
    }
    return texts;
}

// The readouts in the same order, as tooltips; each must also be its field's description.
Row Readouts(DialogDriver& d) {
    Row readouts;
    const bool described = d.ShowsAccessibleProperties();
    for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
        readouts[i] = d.ToolTip(kFieldIds[i]);
        if (described) {
            EXPECT_EQ(d.AccessibleDescription(kFieldIds[i]), readouts[i]);
        }
    }
    return readouts;
}

// Ends the run as a user does: Escape clears where a field holds text, and then closes.
void EscapeOut(DialogDriver& d) {
    d.Key(TestKey::kEscape);
    if (d.IsOpen()) {
        d.Key(TestKey::kEscape);
    }
}

// Clicks into a field and types over what it held.
void TypeInto(DialogDriver& d, int id, const Text& text) {
    d.Click(id);
    d.Key(TestKey::kSelectAll);
    d.Keys(text);
}

TEST(Calculator, OpensCentredWithEmptyFieldsAndTheFocusInVolts) {
    EXPECT_EQ(RunProgram([](DialogDriver& d) {
                  EXPECT_EQ(d.Title(), u"Brevant");
                  for (const Text& text : Shown(d)) {
                      EXPECT_TRUE(text.empty());
                  }
                  EXPECT_EQ(d.FocusedId(), IDC_VOLTS);
                  EXPECT_EQ(
                      Status(d),
                      u"Type two values, such as \"12\", \"1.5\u00a0V\", \"220mA\" or \"4k7\".");
                  EXPECT_TRUE(d.IsCentred());
                  EXPECT_TRUE(d.HasBothIcons());
                  d.Key(TestKey::kEscape);
              }),
              0);
}

// The worked example, row after row, from the keyboard alone.
TEST(Calculator, KeepsWhatYouTypeAndSaysWhatItDid) {
    RunProgram([](DialogDriver& d) {
        d.Keys(u"12");
        d.Key(TestKey::kTab);
        d.Key(TestKey::kTab);
        d.Keys(u"4k7");
        d.Key(TestKey::kEnter);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(Shown(d), (Row{u"12", u"2.55319 mA", u"4k7", u"30.6383 mW"}));
        EXPECT_PRED2(Has, Status(d), u"Solved from Volts and Ohms.");

        d.Key(TestKey::kBackTab);
        EXPECT_EQ(Status(d), u"Amps: 2.5531915\u00a0mA");
        d.Key(TestKey::kSelectAll);
        d.Keys(u"10m");
        // Watts, solved from the Amps just changed, is left behind.
        EXPECT_EQ(Status(d), u"Amps: 10\u00a0mA. Press Calculate to update Watts.");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d), (Row{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
        EXPECT_PRED2(Has, Status(d), u"Solved from Volts and Amps. Ohms \"4k7\" was replaced.");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d), (Row{u"12", u"10m", u"1.2 k\u03a9", u"120 mW"}));
        EXPECT_PRED2(Has, Status(d), u"Solved from Volts and Amps.");
        EXPECT_FALSE(Has(Status(d), u"Replaced"));

        d.Click(IDC_CLEAR);
        EXPECT_EQ(d.FocusedId(), IDC_VOLTS);
        TypeInto(d, IDC_WATTS, u"100");
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_OHMS, u"4");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d), (Row{u"12", u"3 A", u"4", u"36 W"}));
        EXPECT_PRED2(Has, Status(d), u"Solved from Volts and Ohms. Watts \"100\" was replaced.");

        // Small values survive a second press: results are not read back in.
        const struct {
            std::array<int, 2> ids;
            std::array<Text, 2> typed;
            Row shown;
            Text status;
        } twice[] = {
            {{IDC_OHMS, IDC_AMPS},
             {u"1m", u"12.3m"},
             {u"12.3 \u00b5V", u"12.3m", u"1m", u"151.29 nW"},
             u"Solved from Ohms and Amps."},
            {{IDC_VOLTS, IDC_AMPS},
             {u"5k", u"100n"},
             {u"5k", u"100n", u"50 G\u03a9", u"500 \u00b5W"},
             u"Solved from Volts and Amps."},
        };
        for (const auto& t : twice) {
            d.Click(IDC_CLEAR);
            TypeInto(d, t.ids[0], t.typed[0]);
            TypeInto(d, t.ids[1], t.typed[1]);
            d.Key(TestKey::kEnter);
            d.Key(TestKey::kEnter);
            EXPECT_EQ(Shown(d), t.shown);
            EXPECT_PRED2(Has, Status(d), t.status);
        }

        d.Click(IDC_CLEAR);
        TypeInto(d, IDC_VOLTS, u"\u221212");
        TypeInto(d, IDC_OHMS, u"4k7");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d), (Row{u"\u221212", u"", u"4k7", u""}));
        EXPECT_EQ(Status(d),
                  u"Two known values needed: only Ohms is known. Volts: only values above zero "
                  u"count.");

        // What the reader left of a value is said while typing, and again with the answer.
        d.Click(IDC_CLEAR);
        d.Keys(u"12 volts please");
        EXPECT_EQ(Status(d), u"Volts: 12\u00a0V, ignoring \"please\"");
        TypeInto(d, IDC_AMPS, u"2");
        d.Key(TestKey::kEnter);
        EXPECT_PRED2(Has, Status(d),
                     u"Solved from Volts and Amps. Volts: 12\u00a0V, ignoring \"please\".");

        d.Click(IDC_CLEAR);
        EXPECT_EQ(Status(d),
                  u"Type two values, such as \"12\", \"1.5\u00a0V\", \"220mA\" or \"4k7\".");
        // The decimal comma reads as the point, and what was read shows before Calculate; three
        // digits after it group the thousands.
        d.Keys(u"1,5");
        EXPECT_EQ(Shown(d), (Row{u"1,5", u"", u"", u""}));
        EXPECT_EQ(Status(d), u"Volts: 1.5\u00a0V");
        d.Keys(u"00");
        EXPECT_EQ(Status(d), u"Volts: 1.5\u00a0kV");
        d.Key(TestKey::kSelectAll);
        d.Keys(u"10 000 V");
        EXPECT_EQ(Status(d), u"Volts: 10\u00a0kV");
        // Arithmetic reads too.
        d.Key(TestKey::kSelectAll);
        d.Keys(u"5-2");
        TypeInto(d, IDC_AMPS, u"20mA");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d)[2], u"150 \u03a9");
        EscapeOut(d);
    });
}

// Typing in each field shows its reading in that field's own readout, in its own unit; after
// Calculate the results' readouts show the solved floats, and after Clear all read u"unknown".
TEST(Calculator, ReadoutsFollowTheFieldsAndShowTheExactResults) {
    RunProgram([](DialogDriver& d) {
        const std::array<Text, 4> unknown{u"unknown", u"unknown", u"unknown", u"unknown"};
        EXPECT_EQ(Readouts(d), unknown);
        const std::array<Text, 4> typed{u"1.5", u"220m", u"4k7", u"2"};
        // Every number kept with its unit.
        const std::array<Text, 4> readout{
            NoBreak(u"1.5~V"), NoBreak(u"220~mA"),
            NoBreak(u"4.7~k\u03a9; E24~4.7~k\u03a9 (exact), E96~4.75~k\u03a9 (+1.1~%)"),
            NoBreak(u"2~W; a 5~W resistor or larger")};
        for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
            d.Click(IDC_CLEAR);
            TypeInto(d, kFieldIds[i], typed[i]);
            std::array<Text, 4> want = unknown;
            want[i] = readout[i];
            EXPECT_EQ(Readouts(d), want) << i;
        }

        d.Click(IDC_CLEAR);
        TypeInto(d, IDC_VOLTS, u"1");
        TypeInto(d, IDC_OHMS, u"3");
        d.Click(IDC_CALCULATE);
        EXPECT_EQ(Shown(d)[1], u"333.333 mA");
        EXPECT_EQ(Readouts(d),
                  (std::array<Text, 4>{
                      NoBreak(u"1~V"), NoBreak(u"333.33334~mA"),
                      NoBreak(u"3~\u03a9; E24~3~\u03a9 (exact), E96~3.01~\u03a9 (+0.3~%)"),
                      NoBreak(u"333.33337~mW; a 1~W resistor or larger")}));
        if (d.ShowsAccessibleProperties()) {
            EXPECT_EQ(d.AccessibleName(IDC_AMPS), u"Amps");
            EXPECT_EQ(d.AccessibleDescription(IDC_AMPS), NoBreak(u"333.33334~mA"));
            EXPECT_EQ(d.AccessibleName(IDC_STATUS), u"Solved from Volts and Ohms.");
        }

        d.Click(IDC_CLEAR);
        EXPECT_EQ(Readouts(d), unknown);
        d.Key(TestKey::kEscape);
    });
}

// What resistor to buy for 20 mA from 12 V: the nearest standard values of three series with
// their colour bands, the pair that makes 600 Ω, and the rating for the power it turns into heat,
// in the panel under the status line; the status line says what was done, and names no parts.
TEST(Calculator, ShowsThePartsToBuy) {
    RunProgram([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PARTS_LABEL), u"Parts to buy");
        EXPECT_EQ(d.Text(IDC_PARTS), u"Shown once Ohms or Watts is known.");
        d.Keys(u"12");
        d.Key(TestKey::kTab);
        d.Keys(u"20m");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(Shown(d)[2], u"600 \u03a9");
        EXPECT_EQ(Shown(d)[3], u"240 mW");
        EXPECT_EQ(Readouts(d)[2],
                  NoBreak(u"600~\u03a9; E24~620~\u03a9 (+3.3~%), E96~604~\u03a9 (+0.7~%)"));
        EXPECT_EQ(Readouts(d)[3], NoBreak(u"240~mW; a 1/2~W resistor or larger"));
        EXPECT_EQ(Status(d), u"Solved from Volts and Amps.");
        const Text parts = NoBreak(
            u"E12 560~\u03a9 (\u22126.7~%, 21.4~mA): green, blue, brown, gold; 680~\u03a9 keeps it "
            u"under 20~mA (17.6~mA)\n"
            u"E24 620~\u03a9 (+3.3~%, 19.4~mA): blue, red, brown, gold\n"
            u"E96 604~\u03a9 (+0.7~%, 19.9~mA): blue, black, yellow, black, brown\n"
            u"E24 pair 300 + 300 = 600~\u03a9 (exact), 1/4~W each\n"
            u"Watts: a 1/2~W resistor or larger");
        EXPECT_EQ(d.Text(IDC_PARTS), parts);
        if (d.ShowsAccessibleProperties()) {
            EXPECT_EQ(d.AccessibleName(IDC_PARTS), parts);
        }
        EXPECT_TRUE(d.DrawsEveryCharacter(IDC_PARTS));
        // The panel stands whole in the window, under the status line.
        const DialogDriver::Box panel = d.ControlBox(IDC_PARTS);
        EXPECT_TRUE(d.ClientBox().Contains(panel));
        EXPECT_GE(panel.top, d.ControlBox(IDC_STATUS).bottom);
        // The focus in Ohms tells its value alone.
        d.Key(TestKey::kTab);
        EXPECT_EQ(Status(d), u"Ohms: 600\u00a0\u03a9");
        d.Click(IDC_CLEAR);
        TypeInto(d, IDC_OHMS, u"1234567890123456789 mOhm");
        TypeInto(d, IDC_WATTS, u"1234567890123456789 mW");
        d.Key(TestKey::kEnter);
        TypeInto(d, IDC_VOLTS, u"100000");
        TypeInto(d, IDC_AMPS, u"400u");
        d.Key(TestKey::kEnter);
        // A cut quote ends at its cut mark, inside the quotation marks.
        EXPECT_EQ(Status(d), u"Solved from Volts and Amps. Ohms \"1234567890123456\u2026\" was "
                             u"replaced. Watts \"1234567890123456\u2026\" was replaced.");
        EXPECT_TRUE(d.TextFits(IDC_STATUS));
        EXPECT_EQ(d.Text(IDC_PARTS),
                  NoBreak(u"Resistors of the standard series are not sold at 250~M\u03a9.\n"
                          u"Watts: a power resistor rated above 25~W"));
        EscapeOut(d);
    });
}

// The same in German: the panel's sentences and the colours as German textbooks name them, with
// the decimal mark of the user's number settings.
TEST(Calculator, ShowsThePartsToBuyInGerman) {
    CBrevantDlg dialog("de");
    RunModal(dialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PARTS_LABEL), u"Benötigte Bauteile");
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_AMPS, u"20m");
        d.Key(TestKey::kEnter);
        const Text parts = d.Text(IDC_PARTS);
        EXPECT_PRED2(Has, parts,
                     NoBreak(u"E12 560~\u03a9 (\u22126.7~%, 21.4~mA): grün, blau, braun, gold; "
                             u"mit 680~\u03a9 bleibt der Strom unter 20~mA (17.6~mA)"));
        EXPECT_PRED2(
            Has, parts,
            NoBreak(u"E96 604~\u03a9 (+0.7~%, 19.9~mA): blau, schwarz, gelb, schwarz, braun"));
        EXPECT_PRED2(Has, parts, NoBreak(u"E24-Paar 300 + 300 = 600~\u03a9 (exakt), je 1/4~W"));
        EscapeOut(d);
    });
}

// Every language the program speaks, English first.
std::vector<std::string_view> Languages() {
    std::vector<std::string_view> languages = {kEnglish};
    for (const CompiledCatalog& catalog : ProgramCatalogs()) {
        languages.push_back(catalog.language);
    }
    return languages;
}

// Every language's texts fit the dialog as the window system draws it, even at its smallest: no
// label, button or credit line is cut.
TEST(Calculator, EveryLanguageFitsTheDialog) {
    RunProgram([&](DialogDriver& d) {
        d.ResizeTo(1, 1);
        for (std::string_view language : Languages()) {
            SCOPED_TRACE(std::string(language));
            const Translation translation(language);
            for (const ControlText& t : kControlTexts) {
                const Text text = ControlTextIn(translation, t.message);
                EXPECT_TRUE(d.TextFits(t.nID, text)) << t.nID << ": " << Printable(text);
            }
        }
        EscapeOut(d);
    });
}

// The window opens wide enough for what one types, and shows what the status line says at the
// start, whole, with room to spare under it, in every language.
TEST(Calculator, OpensWithRoomForTheFieldsAndTheStatus) {
    for (std::string_view language : Languages()) {
        SCOPED_TRACE(std::string(language));
        CBrevantDlg dialog(language);
        RunModal(dialog, [](DialogDriver& d) {
            for (int id : kFieldIds) {
                EXPECT_TRUE(d.TextFits(id, Text(24, u'0'))) << id;
            }
            const DialogDriver::Box status = d.ControlBox(IDC_STATUS);
            EXPECT_TRUE(status.Contains(d.TextBox(IDC_STATUS)));
            EXPECT_TRUE(d.ClientBox().Contains(status));
            EXPECT_TRUE(d.WorkAreaBox().Contains(d.ClientBox()));
            d.Key(TestKey::kEscape);
        });
    }
}

// Nothing the status line says is cut: with a note in all four fields, and the window at its
// smallest, the window grows until the status line's last line shows with a margin under it, in
// every language, and screen readers get all of it.
TEST(Calculator, TheStatusLineShowsAllItSays) {
    for (std::string_view language : Languages()) {
        SCOPED_TRACE(std::string(language));
        CBrevantDlg dialog(language);
        RunModal(dialog, [](DialogDriver& d) {
            d.ResizeTo(1, 1);
            const DialogDriver::Box smallest = d.ClientBox();
            const Text note = u" abcdefghijklmnopqrstu";
            const Text typed[] = {u"12 V" + note, u"20 mA" + note, u"4k7" + note, u"1 W" + note};
            for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
                d.Click(kFieldIds[i]);
                d.Paste(typed[i]);
            }
            d.Key(TestKey::kEnter);
            const Text status = Status(d);
            EXPECT_PRED2(Has, status, u"abcdefghijklmnop\u2026");
            const DialogDriver::Box shown = d.ControlBox(IDC_STATUS);
            const DialogDriver::Box lines = d.TextBox(IDC_STATUS);
            EXPECT_FALSE(d.Scrolls(IDC_STATUS));
            EXPECT_TRUE(shown.Contains(lines)) << Printable(status);
            EXPECT_GE(shown.bottom - lines.bottom, 2) << "no margin under the last line";
            EXPECT_TRUE(d.ClientBox().Contains(shown));
            EXPECT_TRUE(d.WorkAreaBox().Contains(d.ClientBox()));
            EXPECT_GT(d.ClientBox().Height(), smallest.Height());
            EXPECT_EQ(d.ClientBox().Width(), smallest.Width());
            if (d.ShowsAccessibleProperties()) {
                EXPECT_EQ(d.AccessibleName(IDC_STATUS), status);
            }
            EscapeOut(d);
        });
    }
}

// Calculate looks like the default button exactly while Enter would press it.
TEST(Calculator, CalculateLooksDefaultWhileEnterPressesIt) {
    RunProgram([](DialogDriver& d) {
        EXPECT_TRUE(d.IsDefault(IDC_CALCULATE));
        for (int i = 0; i < 4; ++i) {
            d.Key(TestKey::kTab);
        }
        EXPECT_EQ(d.FocusedId(), IDC_CALCULATE);
        EXPECT_TRUE(d.IsDefault(IDC_CALCULATE));
        d.Key(TestKey::kTab);
        EXPECT_EQ(d.FocusedId(), IDC_CLEAR);
        EXPECT_TRUE(d.IsDefault(IDC_CLEAR));
        EXPECT_FALSE(d.IsDefault(IDC_CALCULATE));
        // Enter on Clear clears, and the focus goes back to Volts, where Enter calculates.
        d.Key(TestKey::kEnter);
        EXPECT_EQ(d.FocusedId(), IDC_VOLTS);
        EXPECT_TRUE(d.IsDefault(IDC_CALCULATE));
        EXPECT_FALSE(d.IsDefault(IDC_CLEAR));
        d.Key(TestKey::kEscape);
    });
}

TEST(Calculator, WorksFromTheKeyboardAlone) {
    RunProgram([](DialogDriver& d) {
        // Focus starts in Volts; Tab walks Amps, Ohms, Watts, Calculate, Clear.
        d.Keys(u"12");
        d.Key(TestKey::kTab);
        d.Key(TestKey::kTab);
        d.Keys(u"4");
        d.Key(TestKey::kTab);
        d.Key(TestKey::kTab);
        EXPECT_EQ(d.FocusedId(), IDC_CALCULATE);
        d.Key(TestKey::kSpace);
        EXPECT_EQ(Shown(d), (std::array<Text, 4>{u"12", u"3 A", u"4", u"36 W"}));
        d.Key(TestKey::kTab);
        EXPECT_EQ(d.FocusedId(), IDC_CLEAR);
        d.Key(TestKey::kSpace);
        EXPECT_EQ(Shown(d), Row{});
        // The keypad's Enter calculates too, and keeps the dialog open.
        d.Keys(u"12");
        d.Key(TestKey::kTab);
        d.Keys(u"3");
        d.Key(TestKey::kKeypadEnter);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(Shown(d)[2], u"4 \u03a9");
        EscapeOut(d);
    });
}

TEST(Calculator, ResultsShowFromTheirStart) {
    RunProgram([](DialogDriver& d) {
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_OHMS, u"4k7");
        d.Key(TestKey::kEnter);
        for (int id : {IDC_AMPS, IDC_WATTS}) {
            EXPECT_EQ(d.Caret(id), 0) << id;
        }
        // The field typed in keeps its caret where the typing left it.
        EXPECT_EQ(d.Caret(IDC_OHMS), 3);
        EscapeOut(d);
    });
}

TEST(Calculator, EscapeAndTheCloseButtonBothEndTheProgramAlike) {
    EXPECT_EQ(RunProgram([](DialogDriver& d) { d.Key(TestKey::kEscape); }), 0);
    EXPECT_EQ(RunProgram([](DialogDriver& d) { d.Close(); }), 0);
    // The close button ends it whatever the fields hold.
    EXPECT_EQ(RunProgram([](DialogDriver& d) {
                  d.Keys(u"12");
                  d.Close();
              }),
              0);
}

// Escape with anything typed clears, as a calculator's key does, and only then closes.
TEST(Calculator, EscapeClearsBeforeItCloses) {
    EXPECT_EQ(RunProgram([](DialogDriver& d) {
                  TypeInto(d, IDC_OHMS, u"4k7");
                  d.Key(TestKey::kEscape);
                  EXPECT_TRUE(d.IsOpen());
                  EXPECT_EQ(Shown(d), Row{});
                  EXPECT_EQ(Status(d), u"Cleared. Press Esc again to close Brevant.");
                  EXPECT_EQ(d.FocusedId(), IDC_VOLTS);
                  d.Key(TestKey::kEscape);
                  EXPECT_FALSE(d.IsOpen());
              }),
              0);
}

// Alt and the marked letter press a button from anywhere; on a button the status says what it
// does.
TEST(Calculator, ButtonsHaveMnemonicsAndSayWhatTheyDo) {
    RunProgram([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_CALCULATE), u"&Calculate");
        EXPECT_EQ(d.Text(IDC_CLEAR), u"C&lear");
        d.Keys(u"12");
        d.Key(TestKey::kTab);
        d.Keys(u"3");
        d.AltKey(u'c');
        EXPECT_EQ(Shown(d), (Row{u"12", u"3", u"4 \u03a9", u"36 W"}));
        d.AltKey(u'l');
        EXPECT_EQ(Shown(d), Row{});
        const struct {
            int tabs;
            int id;
            Text status;
        } buttons[] = {
            {4, IDC_CALCULATE, u"Calculate solves from two of your values."},
            {5, IDC_CLEAR, u"Clear empties the four fields."},
        };
        for (const auto& b : buttons) {
            d.Click(IDC_VOLTS);
            for (int i = 0; i < b.tabs; ++i) {
                d.Key(TestKey::kTab);
            }
            EXPECT_EQ(d.FocusedId(), b.id);
            EXPECT_EQ(Status(d), b.status);
        }
        EscapeOut(d);
    });
}

// Typed values, results and results left behind by a change each look their own, in the
// desktop's colours: a result on the read-only face, and one left behind in italic as well.
TEST(Calculator, ResultsAndStaleResultsLookTheirOwn) {
    RunProgram([](DialogDriver& d) {
        const DialogDriver::Colours empty = d.ColoursOf(IDC_AMPS);
        TypeInto(d, IDC_VOLTS, u"230");
        TypeInto(d, IDC_WATTS, u"1500");
        const DialogDriver::Colours typed = d.ColoursOf(IDC_VOLTS);
        EXPECT_EQ(typed, empty);
        d.Key(TestKey::kEnter);
        const DialogDriver::Colours result = d.ColoursOf(IDC_AMPS);
        EXPECT_EQ(d.ColoursOf(IDC_OHMS), result);
        EXPECT_EQ(d.ColoursOf(IDC_VOLTS), typed);
        EXPECT_NE(result.background, typed.background);
        TypeInto(d, IDC_VOLTS, u"12");
        const DialogDriver::Colours stale = d.ColoursOf(IDC_AMPS);
        EXPECT_EQ(d.ColoursOf(IDC_OHMS), stale);
        EXPECT_EQ((DialogDriver::Colours{stale.text, stale.background}),
                  (DialogDriver::Colours{result.text, result.background}));
        EXPECT_TRUE(stale.italic);
        EXPECT_FALSE(result.italic);
        EXPECT_EQ(Status(d), u"Volts: 12\u00a0V. Press Calculate to update Amps and Ohms.");
        if (d.ShowsAccessibleProperties()) {
            EXPECT_TRUE(d.AccessibleDescription(IDC_AMPS).ends_with(
                u". This result was calculated before your change."));
        }
        d.Key(TestKey::kEnter);
        EXPECT_EQ(d.ColoursOf(IDC_AMPS), result);
        d.Click(IDC_CLEAR);
        EXPECT_EQ(d.ColoursOf(IDC_AMPS), empty);
        d.Key(TestKey::kEscape);
    });
}

// WCAG's relative luminance of a colour 0xRRGGBB, and the contrast of two colours.
double Luminance(unsigned rgb) {
    const auto channel = [rgb](int shift) {
        const double c = ((rgb >> shift) & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double Contrast(unsigned a, unsigned b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A field's text as the screen shows it, inside its frame: the background is the colour most of
// it has, the ink the colour that stands out from it most, and the text's shape the pixels that
// stand out clearly.
struct Drawn {
    unsigned background = 0;
    unsigned ink = 0;
    std::vector<bool> shape;
};

Drawn DrawnText(const DialogDriver::Image& image) {
    constexpr int kFrame = 3;
    std::map<unsigned, int> counts;
    for (int y = kFrame; y < image.height - kFrame; ++y) {
        for (int x = kFrame; x < image.width - kFrame; ++x) {
            ++counts[image.At(x, y)];
        }
    }
    Drawn drawn;
    drawn.background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first;
    drawn.ink = drawn.background;
    for (int y = kFrame; y < image.height - kFrame; ++y) {
        for (int x = kFrame; x < image.width - kFrame; ++x) {
            const unsigned pixel = image.At(x, y);
            if (Contrast(pixel, drawn.background) > Contrast(drawn.ink, drawn.background)) {
                drawn.ink = pixel;
            }
            drawn.shape.push_back(Contrast(pixel, drawn.background) >= 2.0);
        }
    }
    return drawn;
}

// Typed values, results and results left behind can all be read, as the screen shows them: at
// least 4.5:1 against their background. A result left behind differs from a fresh one by its
// shape, not by its colour alone: the same text, drawn fresh and then left behind, covers other
// pixels.
TEST(Calculator, ResultsCanBeReadAndStaleOnesToldApart) {
    RunProgram([](DialogDriver& d) {
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_OHMS, u"4k7");
        d.Key(TestKey::kEnter);
        const DialogDriver::Image typed = d.Grab(IDC_VOLTS);
        if (typed.pixels.empty()) {
            EscapeOut(d);
            GTEST_SKIP() << "nothing is drawn on this back end";
        }
        const DialogDriver::Image fresh = d.Grab(IDC_AMPS);
        // The same value typed again leaves the results behind, showing what they showed.
        TypeInto(d, IDC_VOLTS, u"12");
        EXPECT_EQ(d.Text(IDC_AMPS), u"2.55319 mA");
        const DialogDriver::Image stale = d.Grab(IDC_AMPS);
        const std::pair<const char*, Drawn> looks[] = {
            {"typed", DrawnText(typed)}, {"fresh", DrawnText(fresh)}, {"stale", DrawnText(stale)}};
        for (const auto& [what, drawn] : looks) {
            EXPECT_GE(Contrast(drawn.ink, drawn.background), 4.5)
                << what << std::hex << ": " << drawn.ink << " on " << drawn.background;
        }
        const std::vector<bool>& freshShape = looks[1].second.shape;
        const std::vector<bool>& staleShape = looks[2].second.shape;
        ASSERT_EQ(freshShape.size(), staleShape.size());
        int ink = 0;
        int moved = 0;
        for (std::size_t i = 0; i < freshShape.size(); ++i) {
            ink += freshShape[i] ? 1 : 0;
            moved += freshShape[i] != staleShape[i] ? 1 : 0;
        }
        EXPECT_GT(ink, 20);
        EXPECT_GE(moved, ink / 5) << "the stale result's text has the fresh one's shape";
        EscapeOut(d);
    });
}

// The button with the keyboard focus shows it: Calculate, the default button whether or not it
// has the focus, looks otherwise once it has it.
TEST(Calculator, TheFocusedButtonShowsItsFocus) {
    RunProgram([](DialogDriver& d) {
        const DialogDriver::Image unfocused = d.Grab(IDC_CALCULATE);
        if (unfocused.pixels.empty()) {
            d.Key(TestKey::kEscape);
            GTEST_SKIP() << "nothing is drawn on this back end";
        }
        for (int i = 0; i < 4; ++i) {
            d.Key(TestKey::kTab);
        }
        ASSERT_EQ(d.FocusedId(), IDC_CALCULATE);
        EXPECT_TRUE(d.IsDefault(IDC_CALCULATE));
        const DialogDriver::Image focused = d.Grab(IDC_CALCULATE);
        ASSERT_EQ(focused.pixels.size(), unfocused.pixels.size());
        int differ = 0;
        for (std::size_t i = 0; i < focused.pixels.size(); ++i) {
            differ += Contrast(focused.pixels[i], unfocused.pixels[i]) >= 1.5 ? 1 : 0;
        }
        // A ring round the text differs in half a button's width of pixels at the least.
        EXPECT_GE(differ, focused.width / 2) << "the focused button looks like the default one";
        d.Key(TestKey::kEscape);
    });
}

// Undo right after Clear or Escape, from the keyboard or the field's menu, puts back the four
// fields as they were: texts, whose each was, results left behind and readouts; once. What is
// typed after a Clear is the user's new start, which Undo leaves to the field.
TEST(Calculator, UndoPutsBackWhatClearOrEscapeEmptied) {
    RunProgram([](DialogDriver& d) {
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_OHMS, u"4k7");
        d.Key(TestKey::kEnter);
        TypeInto(d, IDC_VOLTS, u"12");  // leaves the results behind
        const Row before = Shown(d);
        const Row readouts = Readouts(d);
        const DialogDriver::Colours stale = d.ColoursOf(IDC_AMPS);
        ASSERT_TRUE(stale.italic);
        const struct {
            const char* how;
            void (*empty)(DialogDriver&);
            void (*undo)(DialogDriver&);
            Text said;
        } ways[] = {
            {"Alt+L, Ctrl+Z", [](DialogDriver& e) { e.AltKey(u'l'); },
             [](DialogDriver& e) { e.Key(TestKey::kUndo); }, u"Put back what Clear emptied."},
            {"Clear, the menu's Undo", [](DialogDriver& e) { e.Click(IDC_CLEAR); },
             [](DialogDriver& e) { e.MenuUndo(); }, u"Put back what Clear emptied."},
            {"Escape, Ctrl+Z", [](DialogDriver& e) { e.Key(TestKey::kEscape); },
             [](DialogDriver& e) { e.Key(TestKey::kUndo); }, u"Put back what Esc emptied."},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.how);
            way.empty(d);
            EXPECT_EQ(Shown(d), Row{});
            EXPECT_EQ(d.FocusedId(), IDC_VOLTS);
            way.undo(d);
            EXPECT_EQ(Shown(d), before);
            EXPECT_EQ(Status(d), way.said);
            EXPECT_EQ(Readouts(d), readouts);
            EXPECT_EQ(d.ColoursOf(IDC_AMPS), stale);
            // Once: the field has no typing of its own to undo either.
            d.Key(TestKey::kUndo);
            EXPECT_EQ(Shown(d), before);
        }
        d.AltKey(u'l');
        d.Keys(u"5");
        d.Key(TestKey::kUndo);
        EXPECT_EQ((Row{Shown(d)[1], Shown(d)[2], Shown(d)[3]}), (Row{}));
        EXPECT_FALSE(Has(Status(d), u"Put back"));
        EscapeOut(d);
    });
}

// A field's readout opens beside it and covers none of the other fields: not the one below,
// where the user may be typing next.
TEST(Calculator, AReadoutCoversNoOtherField) {
    RunProgram([](DialogDriver& d) {
        TypeInto(d, IDC_VOLTS, u"12");
        TypeInto(d, IDC_OHMS, u"4k7");
        d.Key(TestKey::kEnter);
        for (int id : kFieldIds) {
            const DialogDriver::Box tip = d.ToolTipBox(id);
            EXPECT_GT(tip.Width(), 0) << id;
            for (int other : kFieldIds) {
                if (other != id) {
                    EXPECT_FALSE(tip.Meets(d.ControlBox(other))) << id << " covers " << other;
                }
            }
        }
        EscapeOut(d);
    });
}

// An edit holds 32,767 characters at the most, pasted or typed: what comes past that is dropped.
TEST(Calculator, FieldsHoldAtMost32767Characters) {
    RunProgram([](DialogDriver& d) {
        d.Paste(Text(32766, u'7'));
        d.Keys(u"12");
        EXPECT_EQ(d.Text(IDC_VOLTS), Text(32766, u'7') + u"1");
        d.Key(TestKey::kSelectAll);
        d.Paste(Text(40000, u'5'));
        EXPECT_EQ(d.Text(IDC_VOLTS), Text(32767, u'5'));
        EscapeOut(d);
    });
}

// Each field is named after its label for screen readers, as the program hands the names to the
// platform, on every back end.
TEST(Calculator, FieldsAreNamedAfterTheirLabels) {
    RunProgram([](DialogDriver& d) {
        const std::pair<int, Text> names[] = {{IDC_VOLTS, u"Volts"},
                                              {IDC_AMPS, u"Amps"},
                                              {IDC_OHMS, u"Ohms"},
                                              {IDC_WATTS, u"Watts (power)"}};
        for (const auto& [id, name] : names) {
            EXPECT_EQ(d.NameGiven(id), name) << id;
        }
        d.Key(TestKey::kEscape);
    });
}

TEST(Calculator, IgnoresTheCommandLine) {
    const int status = RunProgram(
        [](DialogDriver& d) {
            for (const Text& text : Shown(d)) {
                EXPECT_TRUE(text.empty());
            }
            d.Key(TestKey::kEscape);
        },
        u"--volts 12 /ohms:4 \"quoted words\"");
    EXPECT_EQ(status, 0);
}

}  // namespace
