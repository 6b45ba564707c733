// Command dispatch: a click finds its handler in the most derived map, then along the chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modal_run.h"
#include "platform_fixture.h"

namespace {

TEST(MessageMap, ClicksDispatchThroughTheMapAndItsBase) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        for (int id : {IDC_TEST_DERIVED, IDC_TEST_INHERITED, IDC_TEST_OVERRIDDEN}) {
            QTest::mouseClick(ControlById<QPushButton>(window, id), Qt::LeftButton);
        }
        EXPECT_EQ(dialog.calls,
                  (std::vector<std::string>{"derived", "base inherited", "derived overridden"}));
        EXPECT_FALSE(dialog.OnCmdMsg(999, BN_CLICKED));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// An edit reports each change of its text, typed or set, and nothing else.
TEST(MessageMap, EditChangesDispatchWhetherTypedOrSet) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        EXPECT_EQ(dialog.editChanges, 0);
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, "12");
        EXPECT_EQ(dialog.editChanges, 2);
        QTest::keyClick(edit, Qt::Key_Left);
        EXPECT_EQ(dialog.editChanges, 2);
        dialog.m_edit.SetWindowTextW(u"set");
        EXPECT_EQ(dialog.editChanges, 3);
        EXPECT_TRUE(dialog.calls.empty());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A range entry serves every id in its range and is told which; an edit reports the focus coming
// and going between controls, but not the window's own activation.
TEST(MessageMap, RangeHandlersHearEachEditsFocus) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        auto* button = ControlById<QPushButton>(window, IDC_TEST_DERIVED);
        EXPECT_EQ(dialog.focus, std::vector<std::string>{"focus 20"});
        button->setFocus();
        edit->setFocus();
        EXPECT_EQ(dialog.focus, (std::vector<std::string>{"focus 20", "leave 20", "focus 20"}));
        // Setting the focus where it already is moves nothing.
        dialog.m_edit.SetFocus();
        EXPECT_EQ(dialog.focus.size(), 3u);
        EXPECT_TRUE(dialog.OnCmdMsg(IDC_TEST_EDIT + 5, EN_SETFOCUS));
        EXPECT_EQ(dialog.focus.back(), "focus 25");
        EXPECT_FALSE(dialog.OnCmdMsg(IDC_TEST_EDIT + 6, EN_SETFOCUS));
        EXPECT_FALSE(dialog.OnCmdMsg(IDC_TEST_EDIT - 1, EN_KILLFOCUS));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

}  // namespace
