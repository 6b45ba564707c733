// The class library as every back end must behave, through the test driver: dispatch, data
// exchange, the edit's limit and caret, the dialog's endings and default button, focus
// notifications, tooltips and what screen readers are told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modal_driver.h"
#include "platform_fixture.h"

namespace {

using Calls = std::vector<std::string>;

TEST(ClassLibrary, ClicksDispatchThroughTheMapAndItsBase) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](DialogDriver& d) {
        for (int id : {IDC_TEST_DERIVED, IDC_TEST_INHERITED, IDC_TEST_OVERRIDDEN}) {
            d.Click(id);
        }
        EXPECT_EQ(dialog.calls, (Calls{"derived", "base inherited", "derived overridden"}));
        EXPECT_FALSE(dialog.OnCmdMsg(999, BN_CLICKED));
        d.Key(TestKey::kEscape);
    });
}

// An edit reports each change of its text, typed or set; its text goes through unchanged, lone
// surrogates included, up to its limit, typed or set; text set shows from its start.
TEST(ClassLibrary, EditsReportChangesAndKeepTheirText) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](DialogDriver& d) {
        EXPECT_TRUE(dialog.initialised);
        EXPECT_EQ(d.Text(IDC_TEST_EDIT), u"start");
        EXPECT_EQ(dialog.editChanges, 0);
        d.Key(TestKey::kSelectAll);
        d.Keys(u"12");
        EXPECT_EQ(dialog.editChanges, 2);
        EXPECT_EQ(d.Text(IDC_TEST_EDIT), u"12");
        dialog.m_edit.SetWindowTextW(u"set");
        EXPECT_EQ(dialog.editChanges, 3);
        EXPECT_TRUE(dialog.calls.empty());

        std::u16string odd(100, u'7');
        odd[10] = 0xD800;
        odd[20] = 0xDFFF;
        dialog.m_edit.SetWindowTextW(odd.c_str());
        CString text;
        dialog.m_edit.GetWindowTextW(text);
        EXPECT_EQ(std::u16string_view(text), odd);

        const std::u16string tooLong(kEditTextLimit + 1000, u'5');
        dialog.m_edit.SetWindowTextW(tooLong.c_str());
        EXPECT_EQ(d.Text(IDC_TEST_EDIT), tooLong.substr(0, kEditTextLimit));
        EXPECT_EQ(d.Caret(IDC_TEST_EDIT), 0);
        d.Keys(u"1");
        EXPECT_EQ(d.Text(IDC_TEST_EDIT).size(), std::size_t{kEditTextLimit});
        d.Key(TestKey::kEscape);
    });
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// Enter presses the default button and ends nothing; Escape cancels; the close button is OK.
TEST(ClassLibrary, EnterEscapeAndTheCloseButtonFollowTheDialogsRules) {
    CDerivedTestDlg withDefault(IDD_TEST_DEFAULT_DIALOG);
    EXPECT_EQ(RunModal(withDefault,
                       [&withDefault](DialogDriver& d) {
                           EXPECT_TRUE(d.IsDefault(IDC_TEST_DEFAULT));
                           d.Key(TestKey::kEnter);
                           d.Key(TestKey::kKeypadEnter);
                           EXPECT_EQ(withDefault.calls, (Calls{"default", "default"}));
                           EXPECT_TRUE(d.IsOpen());
                           d.Key(TestKey::kEscape);
                       }),
              IDCANCEL);

    CDerivedTestDlg noDefault;
    EXPECT_EQ(RunModal(noDefault,
                       [&noDefault](DialogDriver& d) {
                           d.Key(TestKey::kEnter);
                           EXPECT_TRUE(d.IsOpen());
                           EXPECT_TRUE(noDefault.calls.empty());
                           d.Close();
                       }),
              IDOK);
}

// The edit hears the focus come and go between controls; Tab walks the tab stops in order.
TEST(ClassLibrary, EditsHearTheFocusComeAndGo) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](DialogDriver& d) {
        EXPECT_EQ(d.FocusedId(), IDC_TEST_EDIT);
        EXPECT_EQ(dialog.focus, Calls{"focus 20"});
        d.Key(TestKey::kTab);
        EXPECT_EQ(d.FocusedId(), IDC_TEST_DERIVED);
        d.Key(TestKey::kBackTab);
        EXPECT_EQ(d.FocusedId(), IDC_TEST_EDIT);
        EXPECT_EQ(dialog.focus, (Calls{"focus 20", "leave 20", "focus 20"}));
        // Setting the focus where it already is moves nothing.
        dialog.m_edit.SetFocus();
        EXPECT_EQ(dialog.focus.size(), 3u);
        // A range entry serves every id in its range, and is told which.
        EXPECT_TRUE(dialog.OnCmdMsg(IDC_TEST_EDIT + 5, EN_SETFOCUS));
        EXPECT_EQ(dialog.focus.back(), "focus 25");
        EXPECT_FALSE(dialog.OnCmdMsg(IDC_TEST_EDIT + 6, EN_SETFOCUS));
        EXPECT_FALSE(dialog.OnCmdMsg(IDC_TEST_EDIT - 1, EN_KILLFOCUS));
        d.Key(TestKey::kEscape);
    });
}

// A tooltip's text is also the description screen readers read, after the name its label gives.
TEST(ClassLibrary, ToolTipsAreDescriptionsAndLabelsAreNames) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](DialogDriver& d) {
        EXPECT_EQ(d.Title(), u"Brevant");
        if (d.ShowsAccessibleProperties()) {
            EXPECT_EQ(d.AccessibleName(IDC_VOLTS), u"Volts");
            EXPECT_EQ(d.AccessibleName(IDC_WATTS), u"Watts (power)");
        }
        d.Key(TestKey::kEscape);
    });
    CDerivedTestDlg withTip;
    RunModal(withTip, [&withTip](DialogDriver& d) {
        withTip.m_edit.SetToolTipText(u"4.7 k\u03a9");
        EXPECT_EQ(d.ToolTip(IDC_TEST_EDIT), u"4.7 k\u03a9");
        if (d.ShowsAccessibleProperties()) {
            EXPECT_EQ(d.AccessibleDescription(IDC_TEST_EDIT), u"4.7 k\u03a9");
        }
        withTip.m_edit.SetToolTipText(u"120 V");
        EXPECT_EQ(d.ToolTip(IDC_TEST_EDIT), u"120 V");
        withTip.m_edit.SetToolTipText(nullptr);
        EXPECT_EQ(d.ToolTip(IDC_TEST_EDIT), u"");
        d.Key(TestKey::kEscape);
    });
    // Once the window is gone there is nothing to set.
    withTip.m_edit.SetToolTipText(u"after");
}

}  // namespace
