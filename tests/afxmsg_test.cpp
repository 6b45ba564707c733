// Command dispatch: a click finds its handler in the most derived map, then along the chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
