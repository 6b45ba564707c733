// The window core on Qt: icons in both sizes, centring over the desktop, a showing tooltip, and
// where an edit's view starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "modal_run.h"
#include "platform_fixture.h"

namespace {

TEST(Window, SetsTheIconInBothSizes) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        const HICON icon = AfxGetApp()->LoadIconW(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(AfxGetApp()->LoadIconW(IDR_MAINFRAME), icon);
        EXPECT_EQ(AfxGetApp()->LoadIconW(999), nullptr);
        EXPECT_EQ(dialog.SetIcon(icon, TRUE), nullptr);
        EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32)}));
        EXPECT_EQ(dialog.SetIcon(icon, FALSE), nullptr);
        const auto sizes = window->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16))) << sizes.size();
        EXPECT_EQ(dialog.SetIcon(icon, TRUE), icon);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Window, CentresOverTheDesktop) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        dialog.CenterWindow(CWnd::GetDesktopWindow());
        const QRect area = window->screen()->availableGeometry();
        EXPECT_LE(std::abs(window->frameGeometry().center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(window->frameGeometry().center().y() - area.center().y()), 1);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A readout that is showing changes with its field's text, as the user types under it.
TEST(Window, AShowingToolTipFollowsItsText) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        dialog.m_edit.SetToolTipText(u"12 V");
        QTest::mouseMove(edit);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->underMouse(); }));
        QToolTip::showText(edit->mapToGlobal(QPoint(2, 2)), edit->toolTip(), edit);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        dialog.m_edit.SetToolTipText(u"120 V");
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "120 V");
        QToolTip::hideText();
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Text set into an edit shows from its start, however long: a number must not read as its tail.
TEST(Window, SetTextShowsTheStartOfAnEdit) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        edit->setFocus();
        for (const char16_t* text : {u"4503599627370496.00000", u"2147483648.00000", u"7"}) {
            dialog.m_edit.SetWindowTextW(text);
            EXPECT_EQ(edit->cursorPosition(), 0);
            EXPECT_FALSE(edit->hasSelectedText());
            // The caret at 0 sits at the left edge only when the view has not scrolled away.
            EXPECT_LE(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                      edit->contentsRect().left() + 4);
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

}  // namespace
