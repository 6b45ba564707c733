// The calculator as a user meets it: the program's own WinMain runs the dialog through the real
// modal loop, and the tests type and click with Qt's test events.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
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

// The fields in the order the dialog writes them: Watts, Volts, Ohms, Amps.
std::array<QString, 4> Shown(QDialog* window) {
    return {Field(window, IDC_WATTS)->text(), Field(window, IDC_VOLTS)->text(),
            Field(window, IDC_OHMS)->text(), Field(window, IDC_AMPS)->text()};
}

// The readouts in the same order, as tooltips; each must also be its field's description.
std::array<QString, 4> Readouts(QDialog* window) {
    std::array<QString, 4> readouts;
    const int ids[] = {IDC_WATTS, IDC_VOLTS, IDC_OHMS, IDC_AMPS};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = Field(window, ids[i]);
        readouts[i] = field->toolTip();
        EXPECT_EQ(field->accessibleDescription(), readouts[i]);
    }
    return readouts;
}

void Type(QDialog* window, int id, const QString& text) {
    QLineEdit* field = Field(window, id);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, text);
}

void Press(QDialog* window, int id) {
    QTest::mouseClick(ControlById<QPushButton>(window, id), Qt::LeftButton);
}

TEST(Calculator, OpensCentredWithEmptyFieldsAndTheFocusInVolts) {
    EXPECT_EQ(RunProgram([](QDialog* window) {
                  EXPECT_EQ(window->windowTitle(), "Brevant");
                  for (const QString& text : Shown(window)) {
                      EXPECT_TRUE(text.isEmpty());
                  }
                  EXPECT_EQ(window->focusWidget(), Field(window, IDC_VOLTS));
                  // Centred before it was shown, when the frame's size is not yet known; so the
                  // frame's width is all it may be off by.
                  const QRect area = window->screen()->availableGeometry();
                  const QRect frame = window->frameGeometry();
                  const int slack =
                      std::max(frame.width() - window->width(), frame.height() - window->height()) +
                      1;
                  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), slack);
                  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), slack);
                  const auto sizes = window->windowIcon().availableSizes();
                  EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
                  QTest::keyClick(window, Qt::Key_Escape);
              }),
              0);
}

struct TypedCase {
    const char* name;
    // Typed into Volts, Amps, Ohms and Watts; empty means left blank.
    std::array<const char*, 4> typed;
    // Shown afterwards in Watts, Volts, Ohms and Amps.
    std::array<const char*, 4> shown;
};

class CalculateCases : public testing::TestWithParam<TypedCase> {};

TEST_P(CalculateCases, ShowsAllFourResults) {
    RunProgram([](QDialog* window) {
        const auto& typed = GetParam().typed;
        const int ids[] = {IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS};
        for (int i = 0; i < 4; ++i) {
            if (*typed[i] != '\0') {
                Type(window, ids[i], QString::fromUtf8(typed[i]));
            }
        }
        Press(window, IDC_CALCULATE);
        const auto& want = GetParam().shown;
        EXPECT_EQ(Shown(window), (std::array<QString, 4>{want[0], want[1], want[2], want[3]}));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Typed, CalculateCases,
    testing::Values(
        TypedCase{"VoltsAndOhms", {"12", "", "4", ""}, {"36.00000", "12.00000", "4.00000", "3.00000"}},
        TypedCase{"DecimalVolts", {"12.9", "", "4", ""}, {"41.60250", "12.90000", "4.00000", "3.22500"}},
        TypedCase{"OnlyVolts", {"12", "", "", ""}, {"0.00000", "12.00000", "0.00000", "0.00000"}},
        TypedCase{"AllEmpty", {"", "", "", ""}, {"0.00000", "0.00000", "0.00000", "0.00000"}},
        TypedCase{"WattsAndAmps", {"", "3", "", "36"}, {"36.00000", "12.00000", "4.00000", "3.00000"}},
        TypedCase{"UnitsAndWords", {"230 V", "10A", "", "lots"}, {"2300.00000", "230.00000", "23.00000", "10.00000"}},
        TypedCase{"KiloVolt", {"1000", "", "1", ""}, {"1000000.00000", "1000.00000", "1.00000", "1000.00000"}}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Calculator, ClearAfterCalculateEmptiesEveryField) {
    RunProgram([](QDialog* window) {
        Type(window, IDC_VOLTS, "12");
        Type(window, IDC_OHMS, "4");
        Press(window, IDC_CALCULATE);
        Press(window, IDC_CLEAR);
        for (const QString& text : Shown(window)) {
            EXPECT_TRUE(text.isEmpty());
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Calculator, CalculatePressedAgainOnItsOwnResults) {
    const std::pair<std::array<const char*, 2>, std::array<QString, 4>> cases[] = {
        {{"10", "3"}, {"33.33333", "10.00000", "3.00000", "3.33333"}},
        {{"1000", "1"}, {"1000000.00000", "1000.00000", "1.00000", "1000.00000"}},
    };
    for (const auto& c : cases) {
        const auto& typed = c.first;
        const auto& shown = c.second;
        RunProgram([&](QDialog* window) {
            Type(window, IDC_VOLTS, typed[0]);
            Type(window, IDC_OHMS, typed[1]);
            Press(window, IDC_CALCULATE);
            EXPECT_EQ(Shown(window), shown);
            Press(window, IDC_CALCULATE);
            EXPECT_EQ(Shown(window), shown);
            QTest::keyClick(window, Qt::Key_Escape);
        });
    }
}

TEST(Calculator, WorksFromTheKeyboardAlone) {
    RunProgram([](QDialog* window) {
        // Focus starts in Volts; Tab walks Amps, Ohms, Watts, Calculate.
        QTest::keyClicks(window->focusWidget(), "12");
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClicks(window->focusWidget(), "4");
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(window->focusWidget(), ControlById<QPushButton>(window, IDC_CALCULATE));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        EXPECT_EQ(Shown(window)[0], "36.00000");
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), ControlById<QPushButton>(window, IDC_CLEAR));
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Shown(window)[0].isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Calculator, EnterInAFieldCalculatesAndKeepsTheDialogOpen) {
    RunProgram([](QDialog* window) {
        Type(window, IDC_VOLTS, "12");
        Type(window, IDC_OHMS, "4k7");
        QTest::keyClick(Field(window, IDC_OHMS), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown(window),
                  (std::array<QString, 4>{"0.03064", "12.00000", "4700.00000", "0.00255"}));
        // Every result shows from its start, the caret before its first digit.
        for (int id : {IDC_WATTS, IDC_VOLTS, IDC_OHMS, IDC_AMPS}) {
            EXPECT_EQ(Field(window, id)->cursorPosition(), 0) << id;
        }
        EXPECT_EQ(Readouts(window),
                  (std::array<QString, 4>{"30.638298 mW", "12 V", "4.7 k\u03a9", "2.5531915 mA"}));

        // The keypad's Enter does the same, from any field.
        Type(window, IDC_WATTS, "0");
        QTest::keyClick(Field(window, IDC_WATTS), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Shown(window)[0], "0.03064");
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Each field's readout is its tooltip and its description to screen readers. It shows what the
// text reads as while it is typed, the solved float after Calculate, and "unknown" when empty.
TEST(Calculator, ReadoutsFollowTheFieldsAndShowTheExactResults) {
    RunProgram([](QDialog* window) {
        const std::array<QString, 4> unknown{"unknown", "unknown", "unknown", "unknown"};
        EXPECT_EQ(Readouts(window), unknown);
        Type(window, IDC_VOLTS, "4,7");
        EXPECT_EQ(Readouts(window)[1], "4 V");
        QTest::keyClick(Field(window, IDC_VOLTS), Qt::Key_Backspace);
        QTest::keyClick(Field(window, IDC_VOLTS), Qt::Key_Backspace);
        EXPECT_EQ(Readouts(window)[1], "4 V");
        QTest::keyClick(Field(window, IDC_VOLTS), Qt::Key_Backspace);
        EXPECT_EQ(Readouts(window)[1], "unknown");

        Type(window, IDC_VOLTS, "1");
        Type(window, IDC_OHMS, "3");
        Press(window, IDC_CALCULATE);
        EXPECT_EQ(Shown(window)[3], "0.33333");
        // Single precision moves the typed values by their last bit on the way round the rules;
        // the readouts show that, where the five decimals cannot.
        EXPECT_EQ(Readouts(window), (std::array<QString, 4>{"333.33337 mW", "1.0000001 V",
                                                            "3.0000002 \u03a9", "333.33334 mA"}));
        QAccessibleInterface* amps = QAccessible::queryAccessibleInterface(Field(window, IDC_AMPS));
        ASSERT_NE(amps, nullptr);
        EXPECT_EQ(amps->text(QAccessible::Name), "Amps");
        EXPECT_EQ(amps->text(QAccessible::Value), "0.33333");
        EXPECT_EQ(amps->text(QAccessible::Description), "333.33334 mA");

        Press(window, IDC_CLEAR);
        EXPECT_EQ(Readouts(window), unknown);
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
