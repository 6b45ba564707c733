// The calculator as a user meets it: the program's own WinMain runs the dialog through the real
// modal loop, and the tests type and click with Qt's test events.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/platform/afxwin.h"
#include "modal_run.h"
#include "resources/resource.h"

namespace {

// Starts the program as the process entry would, and runs body once its dialog is up.
int RunProgram(const std::function<void(QDialog*)>& body, std::u16string commandLine = u"") {
    const auto ran = OnModalDialog(body);
    const int status = WinMain(nullptr, nullptr, commandLine.data(), SW_SHOWNORMAL);
    EXPECT_TRUE(*ran) << "the calculator did not open";
    return status;
}

QLineEdit* Field(QDialog* window, int id) {
    return ControlById<QLineEdit>(window, id);
}

QString Status(QDialog* window) {
    return ControlById<QLabel>(window, IDC_STATUS)->text();
}

// The status line has this sentence, as the worked example lists what each row must say.
bool Has(const QString& status, const QString& sentence) {
    return status.contains(sentence);
}

constexpr std::array<int, 4> kFieldIds = {IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS};

// The fields from top to bottom: Volts, Amps, Ohms, Watts.
std::array<QString, 4> Shown(QDialog* window) {
    std::array<QString, 4> texts;
    for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
        texts[i] = Field(window, kFieldIds[i])->text();
    }
    return texts;
}

// The readouts in the same order, as tooltips; each must also be its field's description.
std::array<QString, 4> Readouts(QDialog* window) {
    std::array<QString, 4> readouts;
    for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
        QLineEdit* field = Field(window, kFieldIds[i]);
        readouts[i] = field->toolTip();
        EXPECT_EQ(field->accessibleDescription(), readouts[i]);
    }
    return readouts;
}

// Types text as key presses; characters no key of Qt's test keyboard has come as text alone.
void TypeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Keys go where the focus is, as they do for a user.
void Keys(QDialog* window, const QString& text) {
    TypeKeys(window->focusWidget(), text);
}

void Key(QDialog* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->focusWidget(), key, modifiers);
}

void Press(QDialog* window, int id) {
    QTest::mouseClick(ControlById<QPushButton>(window, id), Qt::LeftButton);
}

// Clicks into a field and types over what it held.
void TypeInto(QDialog* window, int id, const QString& text) {
    QTest::mouseClick(Field(window, id), Qt::LeftButton);
    QTest::keyClick(Field(window, id), Qt::Key_A, Qt::ControlModifier);
    TypeKeys(Field(window, id), text);
}

TEST(Calculator, OpensCentredWithEmptyFieldsAndTheFocusInVolts) {
    EXPECT_EQ(RunProgram([](QDialog* window) {
                  EXPECT_EQ(window->windowTitle(), "Brevant");
                  for (const QString& text : Shown(window)) {
                      EXPECT_TRUE(text.isEmpty());
                  }
                  EXPECT_EQ(window->focusWidget(), Field(window, IDC_VOLTS));
                  EXPECT_EQ(Status(window), "Type two values, such as 12, 1.5 V, 220mA or 4k7.");
                  // Centred before it was shown, when the frame's size is not yet known; so the
                  // frame's width is all it may be off by. On Wayland the compositor alone
                  // places windows, and a client never learns where.
                  const QRect area = window->screen()->availableGeometry();
                  const QRect frame = window->frameGeometry();
                  const int slack =
                      std::max(frame.width() - window->width(), frame.height() - window->height()) +
                      1;
                  if (QGuiApplication::platformName() != "wayland") {
                      EXPECT_LE(std::abs(frame.center().x() - area.center().x()), slack);
                      EXPECT_LE(std::abs(frame.center().y() - area.center().y()), slack);
                  }
                  const auto sizes = window->windowIcon().availableSizes();
                  EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
                  QTest::keyClick(window, Qt::Key_Escape);
              }),
              0);
}

// The worked example, row after row, from the keyboard alone.
TEST(Calculator, KeepsWhatYouTypeAndSaysWhatItDid) {
    RunProgram([](QDialog* window) {
        using Row = std::array<QString, 4>;
        Keys(window, "12");
        Key(window, Qt::Key_Tab);
        Key(window, Qt::Key_Tab);
        Keys(window, "4k7");
        Key(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown(window), (Row{"12", "2.55319 mA", "4k7", "30.6383 mW"}));
        EXPECT_PRED2(Has, Status(window), "Solved from Volts and Ohms.");

        Key(window, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Status(window), "Amps: 2.5531915 mA");
        Key(window, Qt::Key_A, Qt::ControlModifier);
        Keys(window, "10m");
        EXPECT_EQ(Status(window), "Amps: 10 mA");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Shown(window), (Row{"12", "10m", "1.2 k\u03a9", "120 mW"}));
        EXPECT_PRED2(Has, Status(window), "Solved from Volts and Amps. Replaced your Ohms 4k7.");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Shown(window), (Row{"12", "10m", "1.2 k\u03a9", "120 mW"}));
        EXPECT_PRED2(Has, Status(window), "Solved from Volts and Amps.");
        EXPECT_FALSE(Status(window).contains("Replaced")) << Status(window).toStdString();

        Press(window, IDC_CLEAR);
        EXPECT_EQ(window->focusWidget(), Field(window, IDC_VOLTS));
        TypeInto(window, IDC_WATTS, "100");
        TypeInto(window, IDC_VOLTS, "12");
        TypeInto(window, IDC_OHMS, "4");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Shown(window), (Row{"12", "3 A", "4", "36 W"}));
        EXPECT_PRED2(Has, Status(window), "Solved from Volts and Ohms. Replaced your Watts 100.");

        // Small values survive a second press: results are not read back in.
        const struct {
            std::array<int, 2> ids;
            std::array<QString, 2> typed;
            Row shown;
            QString status;
        } twice[] = {
            {{IDC_OHMS, IDC_AMPS},
             {"1m", "12.3m"},
             {"12.3 \u00b5V", "12.3m", "1m", "151.29 nW"},
             "Solved from Ohms and Amps."},
            {{IDC_VOLTS, IDC_AMPS},
             {"5k", "100n"},
             {"5k", "100n", "50 G\u03a9", "500 \u00b5W"},
             "Solved from Volts and Amps."},
        };
        for (const auto& t : twice) {
            Press(window, IDC_CLEAR);
            TypeInto(window, t.ids[0], t.typed[0]);
            TypeInto(window, t.ids[1], t.typed[1]);
            Key(window, Qt::Key_Return);
            Key(window, Qt::Key_Return);
            EXPECT_EQ(Shown(window), t.shown);
            EXPECT_PRED2(Has, Status(window), t.status);
        }

        Press(window, IDC_CLEAR);
        TypeInto(window, IDC_VOLTS, "\u221212");
        TypeInto(window, IDC_OHMS, "4k7");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Shown(window), (Row{"\u221212", "", "4k7", ""}));
        EXPECT_EQ(Status(window),
                  "Two known values needed: only Ohms is known. Volts has no number.");

        Press(window, IDC_CLEAR);
        EXPECT_EQ(Status(window), "Type two values, such as 12, 1.5 V, 220mA or 4k7.");
        // The decimal comma reads as the point, and what was read shows before Calculate.
        Keys(window, "1,5");
        EXPECT_EQ(Shown(window), (Row{"1,5", "", "", ""}));
        EXPECT_EQ(Status(window), "Volts: 1.5 V");
        Keys(window, "00");
        EXPECT_EQ(Status(window), "Volts: 1.5 V");
        Key(window, Qt::Key_A, Qt::ControlModifier);
        Keys(window, "10 000 V");
        EXPECT_EQ(Status(window), "Volts: 10 kV");
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Typing in each field shows its reading in that field's own readout, in its own unit; after
// Calculate the results' readouts show the solved floats, and after Clear all read "unknown".
TEST(Calculator, ReadoutsFollowTheFieldsAndShowTheExactResults) {
    RunProgram([](QDialog* window) {
        const std::array<QString, 4> unknown{"unknown", "unknown", "unknown", "unknown"};
        EXPECT_EQ(Readouts(window), unknown);
        const std::array<QString, 4> typed{"1.5", "220m", "4k7", "2"};
        const std::array<QString, 4> readout{
            "1.5 V", "220 mA", "4.7 k\u03a9; E24 4.7 k\u03a9 (exact), E96 4.75 k\u03a9 (+1.1 %)",
            "2 W; a 5 W resistor or larger"};
        for (std::size_t i = 0; i < kFieldIds.size(); ++i) {
            Press(window, IDC_CLEAR);
            TypeInto(window, kFieldIds[i], typed[i]);
            std::array<QString, 4> want = unknown;
            want[i] = readout[i];
            EXPECT_EQ(Readouts(window), want) << i;
        }

        Press(window, IDC_CLEAR);
        TypeInto(window, IDC_VOLTS, "1");
        TypeInto(window, IDC_OHMS, "3");
        Press(window, IDC_CALCULATE);
        EXPECT_EQ(Shown(window)[1], "333.333 mA");
        EXPECT_EQ(Readouts(window), (std::array<QString, 4>{
                                        "1 V", "333.33334 mA",
                                        "3 \u03a9; E24 3 \u03a9 (exact), E96 3.01 \u03a9 (+0.3 %)",
                                        "333.33337 mW; a 1 W resistor or larger"}));
        QAccessibleInterface* amps = QAccessible::queryAccessibleInterface(Field(window, IDC_AMPS));
        ASSERT_NE(amps, nullptr);
        EXPECT_EQ(amps->text(QAccessible::Name), "Amps");
        EXPECT_EQ(amps->text(QAccessible::Value), "333.333 mA");
        EXPECT_EQ(amps->text(QAccessible::Description), "333.33334 mA");
        QAccessibleInterface* status =
            QAccessible::queryAccessibleInterface(ControlById<QLabel>(window, IDC_STATUS));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->role(), QAccessible::StaticText);
        EXPECT_EQ(status->text(QAccessible::Name),
                  "Solved from Volts and Ohms. Watts: a 1 W resistor or larger.");

        Press(window, IDC_CLEAR);
        EXPECT_EQ(Readouts(window), unknown);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// What resistor to buy for 20 mA from 12 V: the nearest standard values beside the exact one,
// and the rating for the power it turns into heat.
TEST(Calculator, ShowsThePartsToBuy) {
    RunProgram([](QDialog* window) {
        Keys(window, "12");
        Key(window, Qt::Key_Tab);
        Keys(window, "20m");
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Shown(window)[2], "600 \u03a9");
        EXPECT_EQ(Shown(window)[3], "240 mW");
        EXPECT_EQ(Readouts(window)[2],
                  "600 \u03a9; E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 (+0.7 %)");
        EXPECT_EQ(Readouts(window)[3], "240 mW; a 1/2 W resistor or larger");
        EXPECT_EQ(Status(window),
                  "Solved from Volts and Amps. Ohms: E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 "
                  "(+0.7 %). Watts: a 1/2 W resistor or larger.");
        // The focus in Ohms tells the same.
        Key(window, Qt::Key_Tab);
        EXPECT_EQ(Status(window),
                  "Ohms: 600 \u03a9; E24 620 \u03a9 (+3.3 %), E96 604 \u03a9 (+0.7 %)");
        // The longest status line still fits: every line of it shows.
        Press(window, IDC_CLEAR);
        TypeInto(window, IDC_OHMS, "1234567890123456789 mOhm");
        TypeInto(window, IDC_WATTS, "1234567890123456789 mW");
        Key(window, Qt::Key_Return);
        TypeInto(window, IDC_VOLTS, "100000");
        TypeInto(window, IDC_AMPS, "400u");
        Key(window, Qt::Key_Return);
        auto* status = ControlById<QLabel>(window, IDC_STATUS);
        EXPECT_PRED2(Has, Status(window),
                     "Replaced your Ohms 1234567890123456\u2026. Replaced your Watts "
                     "1234567890123456\u2026. Ohms: E24 240 M\u03a9 (\u22124.0 %), E96 249 M\u03a9 "
                     "(\u22120.4 %). Watts: more than 25 W: a power resistor.");
        EXPECT_LE(status->heightForWidth(status->width()), status->height())
            << Status(window).toStdString();
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Calculate looks like the default button exactly while Enter would press it.
TEST(Calculator, CalculateLooksDefaultWhileEnterPressesIt) {
    RunProgram([](QDialog* window) {
        auto* calculate = ControlById<QPushButton>(window, IDC_CALCULATE);
        auto* clear = ControlById<QPushButton>(window, IDC_CLEAR);
        EXPECT_TRUE(calculate->isDefault());
        for (int i = 0; i < 4; ++i) {
            Key(window, Qt::Key_Tab);
        }
        EXPECT_EQ(window->focusWidget(), calculate);
        EXPECT_TRUE(calculate->isDefault());
        Key(window, Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), clear);
        EXPECT_TRUE(clear->isDefault());
        EXPECT_FALSE(calculate->isDefault());
        // Enter on Clear clears, and the focus goes back to Volts, where Enter calculates.
        Key(window, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), Field(window, IDC_VOLTS));
        EXPECT_TRUE(calculate->isDefault());
        EXPECT_FALSE(clear->isDefault());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Calculator, WorksFromTheKeyboardAlone) {
    RunProgram([](QDialog* window) {
        // Focus starts in Volts; Tab walks Amps, Ohms, Watts, Calculate, Clear.
        Keys(window, "12");
        Key(window, Qt::Key_Tab);
        Key(window, Qt::Key_Tab);
        Keys(window, "4");
        Key(window, Qt::Key_Tab);
        Key(window, Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), ControlById<QPushButton>(window, IDC_CALCULATE));
        Key(window, Qt::Key_Space);
        EXPECT_EQ(Shown(window), (std::array<QString, 4>{"12", "3 A", "4", "36 W"}));
        Key(window, Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), ControlById<QPushButton>(window, IDC_CLEAR));
        Key(window, Qt::Key_Space);
        EXPECT_EQ(Shown(window), (std::array<QString, 4>{}));
        // The keypad's Enter calculates too, and keeps the dialog open.
        Keys(window, "12");
        Key(window, Qt::Key_Tab);
        Keys(window, "3");
        QTest::keyClick(window->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown(window)[2], "4 \u03a9");
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Calculator, ResultsShowFromTheirStart) {
    RunProgram([](QDialog* window) {
        TypeInto(window, IDC_VOLTS, "12");
        TypeInto(window, IDC_OHMS, "4k7");
        Key(window, Qt::Key_Return);
        for (int id : {IDC_AMPS, IDC_WATTS}) {
            EXPECT_EQ(Field(window, id)->cursorPosition(), 0) << id;
        }
        // The field typed in keeps its caret where the typing left it.
        EXPECT_EQ(Field(window, IDC_OHMS)->cursorPosition(), 3);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Calculator, EscapeAndTheCloseButtonBothEndTheProgramAlike) {
    EXPECT_EQ(RunProgram([](QDialog* window) { QTest::keyClick(window, Qt::Key_Escape); }), 0);
    EXPECT_EQ(RunProgram([](QDialog* window) { window->close(); }), 0);
}

TEST(Calculator, IgnoresTheCommandLine) {
    const int status = RunProgram(
        [](QDialog* window) {
            for (const QString& text : Shown(window)) {
                EXPECT_TRUE(text.isEmpty());
            }
            QTest::keyClick(window, Qt::Key_Escape);
        },
        u"--volts 12 /ohms:4 \"quoted words\"");
    EXPECT_EQ(status, 0);
}

}  // namespace
