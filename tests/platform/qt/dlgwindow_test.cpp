// The dialog manager: the window built from a template, its controls in dialog units, tab order,
// label pairing, and what Enter, Escape and the close button do.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <vector>

#include <QAccessible>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "modal_run.h"
#include "platform_fixture.h"

namespace {

// Adding half the divisor before the integer division rounds a non-negative quotient to the
// nearest whole number instead of cutting it off: 5 * 7 / 4 is 8.75, and (35 + 2) / 4 gives 9
// where 35 / 4 would give 8. The product is a plain int, so a * b has to fit in one.
int MulDivRounded(int a, int b, int c) {
    return (a * b + c / 2) / c;
}

// The expected pixels are worked out here from the window's own font, so the test holds for
// whatever 8 point font the platform supplies. A failed ASSERT leaves only the lambda, before its
// Escape; OnModalDialog then reports the open dialog and closes it, so the loop still ends.
TEST(DialogManager, BuildsTemplate102WithItsControlsInOrder) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "Brevant");
        EXPECT_EQ(window->font().pointSize(), 8);
        const QFontMetrics metrics(window->font());
        // This is the average letter width, rounded. Dividing the width of all 52 letters by 26
        // gives twice the average, and adding 1 before halving rounds it: 338 pixels give 13, then
        // 14 / 2 = 7, for a true average of 6.5.
        const int baseX =
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                 26 +
             1) /
            2;
        const int baseY = metrics.height();
        // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY. With
        // baseX 6 and baseY 13, the template's 120 by 279 becomes (720 + 2) / 4 = 180 by (3627 +
        // 4) / 8 = 453 pixels. Position and size are rounded separately, so the window has to
        // convert in the same way to match exactly.
        auto toPixels = [&](short x, short y, short cx, short cy) {
            return QRect(MulDivRounded(x, baseX, 4), MulDivRounded(y, baseY, 8),
                         MulDivRounded(cx, baseX, 4), MulDivRounded(cy, baseY, 8));
        };
        // Resizable, and never smaller than the template.
        EXPECT_EQ(window->size(), toPixels(0, 0, 120, 279).size());
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_GT(window->maximumSize().height(), window->size().height());

        // Only direct children are listed, so a label inside a scroll area does not count twice
        // and index i stays in step with kExpectedItems. The size is asserted first because the
        // loop indexes that array by the number of children.
        const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(children.size(), qsizetype(std::size(kExpectedItems)));
        for (qsizetype i = 0; i < children.size(); ++i) {
            const ExpectedItem& want = kExpectedItems[i];
            QWidget* box = children[i];
            SCOPED_TRACE(testing::Message() << "control " << i + 1);
            EXPECT_EQ(box->geometry(), toPixels(want.x, want.y, want.cx, want.cy));
            EXPECT_TRUE(box->isVisible());
            // A static that scrolls stands in a scroll area that takes no focus.
            QWidget* child = box;
            if (auto* area = qobject_cast<QScrollArea*>(box)) {
                EXPECT_TRUE(want.style & WS_VSCROLL);
                EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
                child = area->widget();
                ASSERT_NE(child, nullptr);
            }
            // Geometry was checked on the outer box, but the id, text and style belong to the
            // control itself, so from here on the checks use child.
            EXPECT_EQ(ControlIdOf(child), want.id);
            if (auto* label = qobject_cast<QLabel*>(child)) {
                ASSERT_EQ(want.classAtom, kStaticClass);
                if (want.text) {
                    EXPECT_EQ(label->text(), QString::fromUtf16(want.text));
                }
                // The alignment also carries vertical flags and the style carries flags beyond the
                // static's type, so both are masked before they are compared. A type that is
                // neither centred nor right counts as left.
                const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
                const DWORD type = want.style & SS_TYPEMASK;
                EXPECT_EQ(horizontal, type == SS_CENTER  ? Qt::AlignHCenter
                                      : type == SS_RIGHT ? Qt::AlignRight
                                                         : Qt::AlignLeft);
                // A label left to detect its format would render text that looks like markup as
                // rich text; plain text shows the template's characters as they are.
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                ASSERT_EQ(want.classAtom, kEditClass);
                EXPECT_TRUE(edit->text().isEmpty());
                EXPECT_TRUE(edit->hasFrame());
                EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
                EXPECT_EQ(edit->maxLength(), 32767);
                EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
            } else if (auto* button = qobject_cast<QPushButton*>(child)) {
                ASSERT_EQ(want.classAtom, kButtonClass);
                EXPECT_EQ(button->text(), QString::fromUtf16(want.text));
                // Qt turns autoDefault on for push buttons in a dialog, which would let Enter in a
                // field press one. Both flags have to be off for Enter to do nothing there.
                EXPECT_FALSE(button->isDefault());
                EXPECT_FALSE(button->autoDefault());
            } else {
                ADD_FAILURE() << "unexpected control kind";
            }
        }

        // The prompt is wider than its box and wraps onto a second line, which its box holds.
        auto* prompt = qobject_cast<QLabel*>(children[0]);
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->wordWrap());
        // The height of 1000 is only room to wrap in; the rectangle that comes back is as tall as
        // the laid out lines.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, prompt->width(), 1000),
                                 Qt::AlignHCenter | Qt::TextWordWrap, prompt->text());
        EXPECT_EQ(wrapped.height(), 2 * metrics.lineSpacing());
        // Line spacing is the font's height plus its leading, so two lines count a leading below
        // the last one as well. Nothing is drawn there, and the box may be short by that much.
        EXPECT_LE(wrapped.height(), prompt->height() + metrics.leading());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, TabOrderFollowsTheTemplateAndStartsAtTheFirstField) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](QDialog* window) {
        std::vector<int> order;
        QWidget* start = window->focusWidget();
        ASSERT_NE(start, nullptr);
        QWidget* w = start;
        // The start is recorded before the chain moves on, so the expected list also proves which
        // field has the focus first. The inner loop passes over widgets that Tab does not stop at,
        // such as labels, and the limit of 20 stops an order that does not come back to the start.
        do {
            order.push_back(ControlIdOf(w));
            w = w->nextInFocusChain();
            while (w != start && !(w->focusPolicy() & Qt::TabFocus)) {
                w = w->nextInFocusChain();
            }
        } while (w != start && order.size() < 20);
        EXPECT_EQ(order, (std::vector<int>{IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS, IDC_CALCULATE,
                                           IDC_CLEAR}));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, EachFieldIsNamedByTheLabelOnItsRow) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](QDialog* window) {
        const std::pair<int, QString> fields[] = {{IDC_VOLTS, "Volts"},
                                                  {IDC_AMPS, "Amps"},
                                                  {IDC_OHMS, "Ohms"},
                                                  {IDC_WATTS, "Watts (power)"}};
        for (const auto& [id, name] : fields) {
            auto* edit = ControlById<QLineEdit>(window, id);
            ASSERT_NE(edit, nullptr);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), name);
            // The name alone could have been set on the field directly. Requiring exactly one
            // related label with the same name shows that the field is really paired with the
            // static on its row.
            const auto labelled = accessible->relations(QAccessible::Label);
            ASSERT_EQ(labelled.size(), 1);
            EXPECT_EQ(labelled[0].first->text(QAccessible::Name), name);
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, EscapeCancelsAndTheCloseButtonIsOk) {
    CDerivedTestDlg escaped;
    EXPECT_EQ(RunModal(escaped, [](QDialog* window) { QTest::keyClick(window, Qt::Key_Escape); }),
              IDCANCEL);
    CDerivedTestDlg closed;
    // A plain QDialog treats a close as a rejection, so IDOK here depends on the dialog manager's
    // own handling of the close.
    EXPECT_EQ(RunModal(closed, [](QDialog* window) { window->close(); }), IDOK);
}

// While an input method composes in a field, Escape is the input method's: it clears nothing and
// closes nothing. Once the text is committed, Escape is the dialog's again.
TEST(DialogManager, EscapeWhileAnInputMethodComposesLeavesTheFieldAlone) {
    CDerivedTestDlg dialog;
    EXPECT_EQ(RunModal(dialog,
                       [](QDialog* window) {
                           auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
                           edit->setFocus();
                           edit->end(false);  // compose after the text, not over it
                           QInputMethodEvent composing(QStringLiteral("k"), {});
                           QCoreApplication::sendEvent(edit, &composing);
                           QTest::keyClick(edit, Qt::Key_Escape);
                           EXPECT_TRUE(window->isVisible());
                           EXPECT_EQ(edit->text(), "start");
                           // This event has no composing text, so it ends the composition as it
                           // commits. Until then text() leaves the composed letter out, which is
                           // why the field still read "start" after the Escape.
                           QInputMethodEvent committed;
                           committed.setCommitString(QStringLiteral("k"));
                           QCoreApplication::sendEvent(edit, &committed);
                           EXPECT_EQ(edit->text(), "startk");
                           // This Escape is the one that ends the dialog, so the body sends no
                           // other, and IDCANCEL comes from it.
                           QTest::keyClick(edit, Qt::Key_Escape);
                           EXPECT_FALSE(window->isVisible());
                       }),
              IDCANCEL);
}

TEST(DialogManager, EnterNeverEndsTheDialog) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        edit->setFocus();
        edit->end(false);  // focus by tab selected the text; type after it instead
        QTest::keyClicks(edit, "12");
        QTest::keyClick(edit, Qt::Key_Return);
        // Qt reports the main Enter as Key_Return and the keypad's as Key_Enter, so each needs its
        // own check.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(edit->text(), "start12");
        EXPECT_TRUE(dialog.calls.empty());

        // On a focused button, Enter and Space press it.
        auto* button = ControlById<QPushButton>(window, IDC_TEST_DERIVED);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived", "derived"}));
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, EnterInAFieldPressesATemplateDefaultButton) {
    CDerivedTestDlg dialog(IDD_TEST_DEFAULT_DIALOG);
    RunModal(dialog, [&dialog](QDialog* window) {
        EXPECT_TRUE(ControlById<QPushButton>(window, IDC_TEST_DEFAULT)->isDefault());
        QTest::keyClick(ControlById<QLineEdit>(window, IDC_TEST_EDIT), Qt::Key_Return);
        // Exactly one entry shows that the key pressed the button once, and was not handled by
        // both the field and the dialog.
        EXPECT_EQ(dialog.calls, std::vector<std::string>{"default"});
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A dialog can choose the button Enter presses outside a button; that button looks default while
// Enter would press it, and a focused button, which takes Enter itself, looks so instead.
TEST(DialogManager, EnterInAFieldPressesTheButtonTheDialogChose) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* chosen = ControlById<QPushButton>(window, IDC_TEST_DERIVED);
        EXPECT_FALSE(chosen->isDefault());
        dialog.SetDefID(IDC_TEST_DERIVED);
        EXPECT_TRUE(chosen->isDefault());
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived", "derived"}));
        EXPECT_TRUE(chosen->isDefault());

        // A focused button still takes Enter itself, and Enter with a modifier presses nothing.
        auto* other = ControlById<QPushButton>(window, IDC_TEST_INHERITED);
        other->setFocus();
        EXPECT_TRUE(other->isDefault());
        EXPECT_FALSE(chosen->isDefault());
        QTest::keyClick(other, Qt::Key_Return);
        // The key goes straight to the edit while the other button keeps the focus. It adds no
        // call, so the list ends at three: two presses of the chosen button from the field, then
        // the focused button's own.
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived", "derived", "base inherited"}));
        edit->setFocus();
        EXPECT_TRUE(chosen->isDefault());
        EXPECT_FALSE(other->isDefault());
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

}  // namespace
