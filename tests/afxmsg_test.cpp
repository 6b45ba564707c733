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

}  // namespace
