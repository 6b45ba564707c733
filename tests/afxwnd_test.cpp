// The window core: icons in both sizes and centring over the desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAccessible>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "modal_run.h"
#include "platform_fixture.h"

namespace {

// SetIcon keeps one icon for each size and returns the one it replaces, so the order of the calls
// decides which of them return null.
TEST(Window, SetsTheIconInBothSizes) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        const HICON icon = AfxGetApp()->LoadIconW(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        // A second load must give the same handle, since the last SetIcon below is checked by
        // comparing handles.
        EXPECT_EQ(AfxGetApp()->LoadIconW(IDR_MAINFRAME), icon);
        EXPECT_EQ(AfxGetApp()->LoadIconW(999), nullptr);
        EXPECT_EQ(dialog.SetIcon(icon, TRUE), nullptr);
        EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32)}));
        // Still null although the large icon is set: the small size has held nothing yet.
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
        // The available area leaves out desktop panels and taskbars, so its centre can differ from
        // the whole screen's.
        const QRect area = window->screen()->availableGeometry();
        // QRect::center rounds down, hence the pixel of slack: in an area 1920 wide, centred at
        // 959, a frame 301 wide starts at 809 or 810 and centres at 959 or 960.
        EXPECT_LE(std::abs(window->frameGeometry().center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(window->frameGeometry().center().y() - area.center().y()), 1);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(Window, ToolTipTextIsAlsoTheDescriptionScreenReadersRead) {
    // Declared outside the run so that m_edit outlives the window for the last call.
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        dialog.m_edit.SetToolTipText(u"4.7 k\u03a9");
        EXPECT_EQ(edit->toolTip(), QString::fromUtf16(u"4.7 k\u03a9"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf16(u"4.7 k\u03a9"));
        // Null removes the tooltip.
        dialog.m_edit.SetToolTipText(nullptr);
        EXPECT_TRUE(edit->toolTip().isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // Once the window is gone there is nothing to set.
    dialog.m_edit.SetToolTipText(u"after");
}

}  // namespace
