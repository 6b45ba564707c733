// The class library as every back end must behave, through the test driver: dispatch, data
// exchange, the edit's limit and caret, the dialog's endings and default button, focus
// notifications, tooltips and what screen readers are told.
#include <gtest/gtest.h>

#include <array>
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

// A resizable dialog's controls follow its window as its layout says, and the window never gets
// smaller than its template.
TEST(ClassLibrary, ControlsFollowAResizedWindow) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](DialogDriver& d) {
        using Box = DialogDriver::Box;
        d.ResizeTo(1, 1);
        const Box smallest = d.ClientBox();
        EXPECT_GT(smallest.Width(), 1);
        const auto boxes = [&d] {
            std::vector<Box> all;
            for (int id :
                 {IDC_VOLTS, IDC_WATTS, IDC_VOLTS_LABEL, IDC_CALCULATE, IDC_CLEAR, IDC_STATUS,
                  IDC_CREDIT_AUTHORS, IDC_INSTRUCTION, IDC_PARTS_LABEL, IDC_PARTS}) {
                Box b = d.ControlBox(id);
                const Box client = d.ClientBox();
                all.push_back({b.left - client.left, b.top - client.top, b.right - client.left,
                               b.bottom - client.top});
            }
            return all;
        };
        const std::vector<Box> before = boxes();
        d.ResizeTo(smallest.Width() + 60, smallest.Height() + 40);
        EXPECT_EQ(d.ClientBox().Width(), smallest.Width() + 60);
        EXPECT_EQ(d.ClientBox().Height(), smallest.Height() + 40);
        const std::vector<Box> after = boxes();
        // How each moved: left, top, right, bottom.
        const std::array<std::array<int, 4>, 10> moved = {{
            {0, 0, 60, 0},    // a field stretches across
            {0, 0, 60, 0},    // every field
            {0, 0, 0, 0},     // its label stays
            {0, 0, 30, 0},    // the buttons share the new width
            {30, 0, 60, 0},   //
            {0, 0, 60, 20},   // the status line and the parts panel share the height
            {0, 40, 60, 40},  // the credits stay at the foot
            {0, 0, 60, 0},    // the instruction stretches across
            {0, 20, 60, 20},  // the panel's heading goes down with it
            {0, 20, 60, 40},  //
        }};
        for (std::size_t i = 0; i < moved.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(after[i].left - before[i].left, moved[i][0]);
            EXPECT_EQ(after[i].top - before[i].top, moved[i][1]);
            EXPECT_EQ(after[i].right - before[i].right, moved[i][2]);
            EXPECT_EQ(after[i].bottom - before[i].bottom, moved[i][3]);
        }
        // Smaller than the template it does not go, and its controls go back to their places.
        d.ResizeTo(smallest.Width() - 20, smallest.Height() - 20);
        EXPECT_EQ(d.ClientBox().Width(), smallest.Width());
        EXPECT_EQ(d.ClientBox().Height(), smallest.Height());
        const std::vector<Box> back = boxes();
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(
                (std::array{back[i].left, back[i].top, back[i].right, back[i].bottom}),
                (std::array{before[i].left, before[i].top, before[i].right, before[i].bottom}))
                << i;
        }
        d.Key(TestKey::kEscape);
    });
}

// A static that asks for room for its text grows the window as far as the work area, with a
// margin under its last line; what still does not fit scrolls, and is read whole.
TEST(ClassLibrary, AStaticGrowsTheWindowForItsTextAndThenScrolls) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](DialogDriver& d) {
        using Box = DialogDriver::Box;
        const Box opened = d.ClientBox();
        std::u16string text;
        // Ten sentences: taller than the status line's box, and, with the window's growth shared
        // with the panel below, still within the work area.
        for (int line = 1; line <= 10; ++line) {
            text += u"A sentence of the status line, number " +
                    std::u16string(1, u'0' + line % 10) + u". ";
        }
        dialog.SetDlgItemTextW(IDC_STATUS, text.c_str());
        EXPECT_TRUE(dialog.GrowToShowText(IDC_STATUS, text.c_str()));
        const Box grown = d.ClientBox();
        EXPECT_GT(grown.Height(), opened.Height());
        EXPECT_EQ(grown.Width(), opened.Width());
        EXPECT_FALSE(d.Scrolls(IDC_STATUS));
        const Box shown = d.ControlBox(IDC_STATUS);
        EXPECT_TRUE(grown.Contains(shown));
        EXPECT_TRUE(d.WorkAreaBox().Contains(grown));
        const Box lines = d.TextBox(IDC_STATUS);
        EXPECT_TRUE(shown.Contains(lines));
        EXPECT_GE(shown.bottom - lines.bottom, 2) << "no margin under the last line";
        // A shorter text leaves the window as it is.
        dialog.SetDlgItemTextW(IDC_STATUS, u"Short.");
        EXPECT_TRUE(dialog.GrowToShowText(IDC_STATUS, u"Short."));
        EXPECT_EQ(d.ClientBox().Height(), grown.Height());

        std::u16string endless;
        for (int i = 0; i < 400; ++i) {
            endless += u"More and more words. ";
        }
        dialog.SetDlgItemTextW(IDC_STATUS, endless.c_str());
        EXPECT_FALSE(dialog.GrowToShowText(IDC_STATUS, endless.c_str()));
        EXPECT_TRUE(d.WorkAreaBox().Contains(d.ClientBox()));
        EXPECT_TRUE(d.Scrolls(IDC_STATUS));
        EXPECT_GT(d.TextBox(IDC_STATUS).Height(), d.ControlBox(IDC_STATUS).Height());
        if (d.ShowsAccessibleProperties()) {
            EXPECT_EQ(d.AccessibleName(IDC_STATUS), endless);
        }
        d.Key(TestKey::kEscape);
    });
}

// A dialog that draws its owner-drawn static with each of the drawing context's operations, and
// measures it as a tall drawing.
class COwnerDrawTestDlg : public CTemplateOnlyDlg {
public:
    static constexpr int kTall = 220;
    int drawn = 0;
    RECT drawnIn{};
    int textHeight = 0;
    COLORREF face = 0;

    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* item) override {
        if (nIDCtl != IDC_PARTS || item->CtlType != ODT_STATIC || item->CtlID != IDC_PARTS) {
            return;
        }
        ++drawn;
        drawnIn = item->rcItem;
        CDC& dc = *item->pDC;
        face = dc.GetSysColor(COLOR_BTNFACE);
        dc.FillSolidRect(item->rcItem, face);
        dc.FillSolidRect({2, 2, 12, 12}, RGB(255, 0, 0));
        dc.FillSolidRect({20, 2, 30, 12}, RGB(0, 0, 255));
        dc.FrameRect({20, 2, 30, 12}, RGB(0, 255, 0));
        textHeight = dc.DrawTextW(u"600 \u03a9", {40, 0, item->rcItem.right, 100},
                                  dc.GetSysColor(COLOR_WINDOWTEXT), 0);
    }
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* item) override {
        if (nIDCtl == IDC_PARTS && item->itemWidth > 0) {
            item->itemHeight = kTall;
        }
    }
};

// An owner-drawn static is drawn by its dialog over its whole client area, in the colours it
// draws with, a frame inside its rectangle; and its dialog's measure grows the window for it.
TEST(ClassLibrary, AnOwnerDrawnStaticIsDrawnAndMeasuredByItsDialog) {
    COwnerDrawTestDlg dialog;
    RunModal(dialog, [&dialog](DialogDriver& d) {
        using Box = DialogDriver::Box;
        const DialogDriver::Image image = d.Grab(IDC_PARTS);
        EXPECT_GT(dialog.drawn, 0);
        const Box box = d.ControlBox(IDC_PARTS);
        EXPECT_EQ(dialog.drawnIn.right - dialog.drawnIn.left, box.Width());
        EXPECT_EQ(dialog.drawnIn.bottom - dialog.drawnIn.top, box.Height());
        ASSERT_GE(image.width, 31);
        ASSERT_GE(image.height, 13);
        EXPECT_EQ(image.At(5, 5), 0xFF0000u);
        EXPECT_EQ(image.At(20, 2), 0x00FF00u);   // the frame's corner
        EXPECT_EQ(image.At(29, 11), 0x00FF00u);  // and the other, inside
        EXPECT_EQ(image.At(25, 7), 0x0000FFu);   // what it frames
        EXPECT_EQ(image.At(15, 5), (GetRValue(dialog.face) << 16) | (GetGValue(dialog.face) << 8) |
                                       GetBValue(dialog.face));
        EXPECT_GT(dialog.textHeight, 0);
        const Box opened = d.ClientBox();
        EXPECT_TRUE(dialog.GrowToShowText(IDC_PARTS, u""));
        EXPECT_GE(d.ControlBox(IDC_PARTS).Height(), COwnerDrawTestDlg::kTall);
        EXPECT_GT(d.ClientBox().Height(), opened.Height());
        d.Key(TestKey::kEscape);
    });
}

}  // namespace
