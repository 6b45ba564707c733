/*
 * Checks the resource data and the dialog layer by running real modal dialogs on Qt and looking at
 * the widgets they produce. Small templates built at compile time are listed beside the
 * calculator's in AfxGetResourceModule, and a dialog class picks one by its id. RunModal opens the
 * dialog and hands its window to the test body, which drives it with Qt's test events and then
 * ends it, usually with Escape. Clicks travel through the message maps to handlers that note their
 * names in the dialog's call list, and the tests compare that list. The resource tests need no
 * window and read the data directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/platform/afxwin.h"
#include "app/platform/dlgtemplate.h"
#include "modal_run.h"
#include "resources/brevant_rc.h"
#include "resources/resource.h"

// ---- A small dialog of the tests' own, to show dispatch through two levels of message map ----

namespace {

// The test dialogs share one module with the calculator's dialog, 102, so their ids must differ
// from it and from each other.
constexpr UINT IDD_TEST_DIALOG = 200;
constexpr int IDC_TEST_EDIT = 20;
// Control ids need to be unique only within a dialog; these stay clear of IDOK and IDCANCEL, which
// are 1 and 2.
constexpr int IDC_TEST_DERIVED = 10;
constexpr int IDC_TEST_INHERITED = 11;
constexpr int IDC_TEST_OVERRIDDEN = 12;
constexpr int IDC_TEST_DEFAULT = 13;

// Shared by the three test templates, which differ only in their controls. DS_SETFONT says that a
// point size and typeface follow in the template, and positions and sizes are in dialog units.
constexpr afxrc::Dialog kTestDialog{
    WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 0, 100, 60, u"Test", 8, u"System"};
// None of these buttons is a default one, and EnterNeverEndsTheDialog depends on that.
constexpr std::array kTestControls{
    afxrc::Control{kEditClass, IDC_TEST_EDIT, u"start", 4, 4, 60, 12,
                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    afxrc::Control{kButtonClass, IDC_TEST_DERIVED, u"Derived", 4, 20, 40, 12,
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP},
    afxrc::Control{kButtonClass, IDC_TEST_INHERITED, u"Inherited", 48, 20, 40, 12,
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP},
    afxrc::Control{kButtonClass, IDC_TEST_OVERRIDDEN, u"Overridden", 4, 36, 40, 12,
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP},
};
// TemplateWords works out the length at compile time and BuildTemplate fills exactly that many
// words, so both must be given the same dialog and controls. Dialog templates start on a 4-byte
// boundary, which 16-bit words alone would not ensure.
alignas(4) constexpr auto kTestTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kTestControls)>(kTestDialog,
                                                                           kTestControls);

// The same with a default push button, which Enter in an edit does press.
constexpr UINT IDD_TEST_DEFAULT_DIALOG = 201;
// Keeps the same edit id as the first template, because CDerivedTestDlg binds its member to that
// id whichever template it runs on.
constexpr std::array kDefaultControls{
    afxrc::Control{kEditClass, IDC_TEST_EDIT, u"", 4, 4, 60, 12,
                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    afxrc::Control{kButtonClass, IDC_TEST_DEFAULT, u"Go", 4, 20, 40, 12,
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
alignas(4) constexpr auto kDefaultTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kDefaultControls)>(kTestDialog,
                                                                              kDefaultControls);

// A dialog whose id names no control, for data exchange to stop on.
constexpr UINT IDD_TEST_EMPTY_DIALOG = 202;
// An explicit element type is needed here, as there are no elements to deduce it from.
constexpr std::array<afxrc::Control, 0> kNoControls{};
alignas(4) constexpr auto kEmptyTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kNoControls)>(kTestDialog, kNoControls);

}  // namespace

// The tests link the calculator's dialog and icon beside their own templates.
const AfxResourceModule& AfxGetResourceModule() {
    // Both objects are static because a reference to the module is handed out and must stay valid
    // after the call. The calculator's dialog comes first, followed by the test templates under
    // their own ids.
    static const AfxDialogResource dialogs[] = {
        brevantResources.dialogs[0],
        {IDD_TEST_DIALOG, kTestTemplate},
        {IDD_TEST_DEFAULT_DIALOG, kDefaultTemplate},
        {IDD_TEST_EMPTY_DIALOG, kEmptyTemplate},
    };
    static const AfxResourceModule module{dialogs, brevantResources.icons,
                                          brevantResources.version};
    return module;
}

namespace {

// Returning FALSE from InitInstance ends the application right after start-up, so AfxWinMain can
// be called inside a test without staying in a message loop. The counter shows that it got this
// far.
class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override {
        ++initialised;
        return FALSE;
    }
    int initialised = 0;
};

// Stands at namespace scope so that it is constructed before main runs; AfxGetApp is expected to
// return this very object.
CTestApp testApp;

// The base dialog handles one button; the derived one adds another and replaces a third.
class CBaseTestDlg : public CDialog {
public:
    // The id can be replaced so that the same handlers can run on the template with a default
    // button.
    explicit CBaseTestDlg(UINT id = IDD_TEST_DIALOG) : CDialog(id) {}
    // Handlers append here in the order they run. Tests compare the whole list, so a handler that
    // runs twice or wrongly fails them too.
    std::vector<std::string> calls;

protected:
    DECLARE_MESSAGE_MAP()
    void OnInherited() { calls.push_back("base inherited"); }
    // Expected not to run in the derived dialog, whose own map lists the same button.
    void OnOverridden() { calls.push_back("base overridden"); }
};

}  // namespace

// Message maps stand at global scope, like the original platform's.
BEGIN_MESSAGE_MAP(CBaseTestDlg, CDialog)
ON_BN_CLICKED(IDC_TEST_INHERITED, OnInherited)
ON_BN_CLICKED(IDC_TEST_OVERRIDDEN, OnOverridden)
END_MESSAGE_MAP()

namespace {

// Has a map whose base is CBaseTestDlg's, so a click is looked up here first and then one level
// down. Its constructors are inherited, template id included.
class CDerivedTestDlg : public CBaseTestDlg {
public:
    using CBaseTestDlg::CBaseTestDlg;
    // Bound to the edit control during data exchange; it has a window only while the dialog is up.
    CEdit m_edit;
    bool initialised = false;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override {
        CBaseTestDlg::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
    }
    BOOL OnInitDialog() override {
        CBaseTestDlg::OnInitDialog();
        // Read after the base call, because that is what runs the data exchange; before it, the
        // member has no window yet.
        initialised = m_edit.m_hWnd != nullptr;
        return TRUE;
    }
    void OnDerived() { calls.push_back("derived"); }
    // Named differently from the base's handler and not virtual, so it is the order of the map
    // lookup that replaces the base's handler, not C++ overriding.
    void OnOverriddenHere() { calls.push_back("derived overridden"); }
    void OnDefault() { calls.push_back("default"); }
};

}  // namespace

// Of the three clicks tested, 10 and 12 are found in this map, and 11 is not, so it falls through
// to the base's map.
BEGIN_MESSAGE_MAP(CDerivedTestDlg, CBaseTestDlg)
ON_BN_CLICKED(IDC_TEST_DERIVED, OnDerived)
ON_BN_CLICKED(IDC_TEST_OVERRIDDEN, OnOverriddenHere)
ON_BN_CLICKED(IDC_TEST_DEFAULT, OnDefault)
END_MESSAGE_MAP()

namespace {

// The calculator's template with nothing of the calculator's code: what the layer builds alone.
class CTemplateOnlyDlg : public CDialog {
public:
    CTemplateOnlyDlg() : CDialog(IDD_BREVANT_DIALOG) {}
};

// ---- The resources as data ----

struct ExpectedItem {
    WORD classAtom;
    WORD id;
    // Null leaves the exact words open: the resource test then asks only that there is some text,
    // and the widget test does not compare it.
    const char16_t* text;
    // In dialog units, as the template stores them; the widget test converts them to pixels.
    short x, y, cx, cy;
    DWORD style;
};

// clang-format off
const ExpectedItem kExpectedItems[] = {
    {kStaticClass, 0xFFFF, u"Enter any two known values to solve for the others", 9, 2, 102, 17, 0x50020001},
    {kEditClass, 1000, u"", 60, 27, 54, 12, 0x50810080},
    {kEditClass, 1001, u"", 60, 41, 54, 12, 0x50810080},
    {kEditClass, 1002, u"", 60, 55, 54, 12, 0x50810080},
    {kEditClass, 1003, u"", 60, 69, 54, 12, 0x50810080},
    {kStaticClass, 0xFFFF, u"Volts", 18, 29, 38, 8, 0x50020002},
    {kStaticClass, 0xFFFF, u"Amps", 18, 43, 38, 8, 0x50020002},
    {kStaticClass, 0xFFFF, u"Ohms", 18, 57, 38, 8, 0x50020002},
    {kStaticClass, 0xFFFF, u"Watts (power)", 4, 71, 52, 8, 0x50020002},
    {kStaticClass, 0xFFFF, nullptr, 2, 116, 102, 8, 0x50020000},
    {kStaticClass, 0xFFFF, nullptr, 2, 125, 114, 8, 0x50020000},
    {kStaticClass, 0xFFFF, nullptr, 2, 134, 100, 8, 0x50020000},
    {kButtonClass, 1004, u"Calculate", 78, 88, 36, 12, 0x50010000},
    {kButtonClass, 1005, u"Clear", 40, 88, 36, 12, 0x50010000},
};
// clang-format on

TEST(Resources, IdentifiersHaveTheirValues) {
    EXPECT_EQ(IDD_BREVANT_DIALOG, 102);
    EXPECT_EQ(IDR_MAINFRAME, 128);
    EXPECT_EQ((std::array{IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS, IDC_CALCULATE, IDC_CLEAR}),
              (std::array{1000, 1001, 1002, 1003, 1004, 1005}));
}

TEST(Resources, DialogTemplateReadsBackInTheStandardForm) {
    const AfxDialogResource* resource = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG);
    ASSERT_NE(resource, nullptr);
    // The standard form starts with the style, not the extended form's 0x0001 0xFFFF signature.
    ASSERT_GE(resource->words.size(), 2u);
    // The style is stored low word first, so 0x90C00040 appears as 0x0040 and then 0x90C0.
    EXPECT_EQ(resource->words[0], 0x0040);
    EXPECT_EQ(resource->words[1], 0x90C0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(resource->words.data()) % 4, 0u);

    const auto t = ParseDialogTemplate(resource->words);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->style, 0x90C00040u);
    EXPECT_EQ(t->exStyle, 0x80040000u);
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array<short, 4>{0, 0, 120, 145}));
    EXPECT_EQ(t->caption, u"Brevant");
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->typeface, u"System");
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(t->items.size(), std::size(kExpectedItems));
    for (std::size_t i = 0; i < t->items.size(); ++i) {
        const DialogTemplateItem& got = t->items[i];
        const ExpectedItem& want = kExpectedItems[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        EXPECT_EQ(got.classAtom, want.classAtom);
        EXPECT_EQ(got.id, want.id);
        if (want.text != nullptr) {
            EXPECT_EQ(got.text, want.text);
        } else {
            // Reached for the entries whose expected text is null.
            EXPECT_FALSE(got.text.empty());
        }
        EXPECT_EQ((std::array{got.x, got.y, got.cx, got.cy}),
                  (std::array{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.exStyle, 0u);
    }
}

TEST(Resources, TruncatedTemplatesAreRefusedNotOverread) {
    const auto words = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG)->words;
    // Tries each shorter length, from no words at all to one word missing, so a cut in the middle
    // of a header, a string or a control has to be noticed. The full length is left out because it
    // parses.
    for (std::size_t n = 0; n < words.size(); ++n) {
        EXPECT_FALSE(ParseDialogTemplate(words.first(n)).has_value()) << n;
    }
}

TEST(Resources, VersionBlockReadsBackFieldByField) {
    const AfxVersionInfo* v = brevantResources.version;
    ASSERT_NE(v, nullptr);
    const VS_FIXEDFILEINFO& f = v->fixed;
    EXPECT_EQ(f.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(f.dwFileVersionMS, 0x00010000u);  // 1.0
    EXPECT_EQ(f.dwFileVersionLS, 0x00000019u);  // 0.25
    EXPECT_EQ(f.dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(f.dwProductVersionLS, 0x00000019u);
    EXPECT_EQ(f.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(f.dwFileFlags, 0x1u);
    EXPECT_EQ(f.dwFileOS, 0x4u);
    EXPECT_EQ(f.dwFileType, 0x1u);
    EXPECT_EQ(f.dwFileSubtype, 0u);
    EXPECT_EQ(f.dwFileDateMS, 0u);
    EXPECT_EQ(f.dwFileDateLS, 0u);
    EXPECT_EQ(v->stringTable, u"040904B0");
    // The order counts, since entries are compared by position. A null value asks only for some
    // text.
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"CompanyName", u""},
        {u"FileDescription", u"brevant WCE MFC Application"},
        {u"FileVersion", u"1, 0, 0, 25"},
        {u"InternalName", u"brevant"},
        {u"LegalCopyright", nullptr},
        {u"LegalTrademarks", u""},
        {u"OriginalFilename", u"brevant.EXE"},
        {u"ProductName", u"brevant Application"},
        {u"ProductVersion", u"1, 0, 0, 25"},
    };
    ASSERT_EQ(v->strings.size(), std::size(expected));
    for (std::size_t i = 0; i < v->strings.size(); ++i) {
        EXPECT_EQ(v->strings[i].key, expected[i].first);
        if (expected[i].second != nullptr) {
            EXPECT_EQ(v->strings[i].value, expected[i].second);
        } else {
            EXPECT_FALSE(v->strings[i].value.empty());
        }
    }
    // The same pair as the string table's name: "040904B0" is language 0409 followed by code page
    // 04B0.
    EXPECT_EQ(v->language, 0x0409);
    EXPECT_EQ(v->codePage, 0x04B0);
}

TEST(Resources, IconGroupHoldsTwoSixteenColourImages) {
    const AfxIconResource* icon = AfxFindIconResource(brevantResources, IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->images.size(), 2u);
    // The large image comes first in the group, then the small one.
    const std::array<int, 2> sizes{32, 16};
    for (std::size_t i = 0; i < 2; ++i) {
        const QImage image(icon->images[i].xpm);
        EXPECT_EQ(image.size(), QSize(sizes[i], sizes[i]));
        EXPECT_EQ(icon->images[i].width, sizes[i]);
        // Gathers the distinct pixel values, alpha included, so a transparent pixel uses up one of
        // the sixteen.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        EXPECT_LE(colours.size(), 16);
    }
}

// ---- The dialog manager ----

int MulDivRounded(int a, int b, int c) {
    // Adding half the divisor first rounds to the nearest whole number for values that are not
    // negative: 54 * 7 / 4 is 94.5, and (378 + 2) / 4 gives 95.
    return (a * b + c / 2) / c;
}

// Works out the expected pixels from the font that the window really has, so the test does not
// depend on which font the machine supplies.
TEST(DialogManager, BuildsTemplate102WithItsControlsInOrder) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "Brevant");
        EXPECT_EQ(window->font().pointSize(), 8);
        const QFontMetrics metrics(window->font());
        // The average width of the 52 letters, rounded: dividing by 26 gives twice the average,
        // and adding 1 before halving rounds it. A total of 390 gives 15, then 16 / 2 = 8 for a
        // true average of 7.5.
        const int baseX =
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                 26 +
             1) /
            2;
        const int baseY = metrics.height();
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height. With a base of 7 by 16, an edit of 54 by 12 units is 95 by 24 pixels.
        auto toPixels = [&](short x, short y, short cx, short cy) {
            return QRect(MulDivRounded(x, baseX, 4), MulDivRounded(y, baseY, 8),
                         MulDivRounded(cx, baseX, 4), MulDivRounded(cy, baseY, 8));
        };
        EXPECT_EQ(window->size(), toPixels(0, 0, 120, 145).size());
        // Equal limits mean that the user cannot resize the window.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());

        // Children are listed in the order in which they were added, so comparing by position also
        // checks that the template's order was kept.
        const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(children.size(), qsizetype(std::size(kExpectedItems)));
        for (qsizetype i = 0; i < children.size(); ++i) {
            const ExpectedItem& want = kExpectedItems[i];
            QWidget* child = children[i];
            SCOPED_TRACE(testing::Message() << "control " << i + 1);
            EXPECT_EQ(child->property("afxControlId").toInt(), want.id);
            EXPECT_EQ(child->geometry(), toPixels(want.x, want.y, want.cx, want.cy));
            EXPECT_TRUE(child->isVisible());
            if (auto* label = qobject_cast<QLabel*>(child)) {
                ASSERT_EQ(want.classAtom, kStaticClass);
                if (want.text) {
                    EXPECT_EQ(label->text(), QString::fromUtf16(want.text));
                }
                const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
                // The low bits of a static's style hold its type: 0x50020001 is centred and
                // 0x50020002 right-aligned. The label's alignment carries a vertical part too, so
                // only the horizontal bits are compared.
                const DWORD type = want.style & SS_TYPEMASK;
                EXPECT_EQ(horizontal, type == SS_CENTER  ? Qt::AlignHCenter
                                      : type == SS_RIGHT ? Qt::AlignRight
                                                         : Qt::AlignLeft);
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                ASSERT_EQ(want.classAtom, kEditClass);
                EXPECT_TRUE(edit->text().isEmpty());
                EXPECT_TRUE(edit->hasFrame());
                EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
                // A QLineEdit stops at 32767 characters unless told otherwise, so the layer has to
                // lift the limit.
                EXPECT_EQ(edit->maxLength(), INT_MAX);
                EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
            } else if (auto* button = qobject_cast<QPushButton*>(child)) {
                ASSERT_EQ(want.classAtom, kButtonClass);
                EXPECT_EQ(button->text(), QString::fromUtf16(want.text));
                EXPECT_FALSE(button->isDefault());
                // Push buttons inside a QDialog are auto-default unless this is turned off, and
                // Enter in a field would then press one.
                EXPECT_FALSE(button->autoDefault());
            } else {
                ADD_FAILURE() << "unexpected control kind";
            }
        }

        // The prompt is wider than its box and wraps onto a second line, which its box holds.
        auto* prompt = qobject_cast<QLabel*>(children[0]);
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->wordWrap());
        // The height of 1000 only leaves room for as many lines as the wrapping needs; the width
        // is what matters.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, prompt->width(), 1000),
                                 Qt::AlignHCenter | Qt::TextWordWrap, prompt->text());
        EXPECT_EQ(wrapped.height(), 2 * metrics.lineSpacing());
        // The line spacing counts the gap below the last line as well, where nothing is drawn, so
        // that much may go beyond the box.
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
        // The focus chain is a ring, so the walk ends on coming back to the start. The inner loop
        // steps over labels and other widgets that Tab does not reach, and the limit of 20 ends
        // the walk if the start is never met again.
        do {
            order.push_back(w->property("afxControlId").toInt());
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

// Screen readers take a field's name from its label, so both the name and the relation behind it
// are checked.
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
            // Each relation pairs an accessible object with its role; exactly one label must
            // belong to the field.
            const auto labelled = accessible->relations(QAccessible::Label);
            ASSERT_EQ(labelled.size(), 1);
            EXPECT_EQ(labelled[0].first->text(QAccessible::Name), name);
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// ---- Commands, data exchange and ending ----

TEST(DialogManager, ClicksDispatchThroughTheMapAndItsBase) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        for (int id : {IDC_TEST_DERIVED, IDC_TEST_INHERITED, IDC_TEST_OVERRIDDEN}) {
            QTest::mouseClick(ControlById<QPushButton>(window, id), Qt::LeftButton);
        }
        // The middle button is missing from the derived map and reaches the base's handler, while
        // the last one is in both maps and runs only the derived handler.
        EXPECT_EQ(dialog.calls,
                  (std::vector<std::string>{"derived", "base inherited", "derived overridden"}));
        // No map lists 999, so the lookup runs through to the end and reports the command as not
        // handled.
        EXPECT_FALSE(dialog.OnCmdMsg(999, BN_CLICKED));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, DataExchangeBindsTheMemberToTheControl) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        // Set in OnInitDialog, so it shows that the member was bound by then, before this body
        // ran.
        EXPECT_TRUE(dialog.initialised);
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        CString text;
        dialog.m_edit.GetWindowTextW(text);
        EXPECT_EQ(std::u16string_view(text), u"start");

        // Any UTF-16 of any length goes through unchanged, lone surrogates and NULs included.
        std::u16string odd(100000, u'7');
        // A high surrogate with no low one after it, and below a low one with no high one before
        // it; a conversion through UTF-8 on the way would lose them.
        odd[10] = 0xD800;
        odd[20] = 0xDFFF;
        // The length is passed so that the conversion does not look for a terminator, and the NUL
        // with a letter behind it shows whether anything later stops at the first NUL.
        edit->setText(QString::fromUtf16(odd.data(), odd.size()) + QChar(0) + "x");
        dialog.m_edit.GetWindowTextW(text);
        EXPECT_EQ(std::u16string_view(text), odd + u'\0' + u"x");

        // Now the other way, from the member to the widget.
        dialog.m_edit.SetWindowTextW(u"written");
        EXPECT_EQ(edit->text(), "written");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // When the dialog has ended, its windows are gone and both objects must have let go of them,
    // though the C++ objects live on.
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

class CMissingControlDlg : public CDialog {
public:
    CMissingControlDlg() : CDialog(IDD_TEST_EMPTY_DIALOG) {}
    CEdit m_edit;

protected:
    // The template has no controls, so this lookup must fail, whatever the id.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4242, m_edit); }
};

TEST(DialogManagerDeathTest, BindingAMissingControlStopsAndNamesTheId) {
    // The statement runs in a child process, which must die, and the text is matched against what
    // it wrote to its error output. DoModal is called directly because binding stops the process
    // while the dialog is still being set up.
    EXPECT_DEATH(
        {
            CMissingControlDlg dialog;
            dialog.DoModal();
        },
        "no control with id 4242");
}

TEST(DialogManager, EscapeCancelsAndTheCloseButtonIsOk) {
    CDerivedTestDlg escaped;
    // A dialog that has ended gives its result back through RunModal, so each way of closing gets
    // a dialog of its own.
    EXPECT_EQ(RunModal(escaped, [](QDialog* window) { QTest::keyClick(window, Qt::Key_Escape); }),
              IDCANCEL);
    CDerivedTestDlg closed;
    EXPECT_EQ(RunModal(closed, [](QDialog* window) { window->close(); }), IDOK);
}

TEST(DialogManager, EnterNeverEndsTheDialog) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        edit->setFocus();
        edit->end(false);  // focus by tab selected the text; type after it instead
        QTest::keyClicks(edit, "12");
        // Qt has separate codes for the main Enter key and the keypad's, so both are tried.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(edit->text(), "start12");
        // An empty list shows that Enter did not press a button either, besides leaving the dialog
        // open.
        EXPECT_TRUE(dialog.calls.empty());

        // On a focused button, Enter and Space press it.
        auto* button = ControlById<QPushButton>(window, IDC_TEST_DERIVED);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        // Two entries for two keys: each press ran the handler once.
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived", "derived"}));
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, EnterInAFieldPressesATemplateDefaultButton) {
    CDerivedTestDlg dialog(IDD_TEST_DEFAULT_DIALOG);
    RunModal(dialog, [&dialog](QDialog* window) {
        EXPECT_TRUE(ControlById<QPushButton>(window, IDC_TEST_DEFAULT)->isDefault());
        // The edit has the key, not the button, so the press has to come from the dialog's
        // handling of Enter.
        QTest::keyClick(ControlById<QLineEdit>(window, IDC_TEST_EDIT), Qt::Key_Return);
        EXPECT_EQ(dialog.calls, std::vector<std::string>{"default"});
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, SetsTheIconInBothSizes) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        const HICON icon = AfxGetApp()->LoadIconW(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        // Loading the same id again must give the same handle, which lets the checks below compare
        // handles; an unknown id gives null.
        EXPECT_EQ(AfxGetApp()->LoadIconW(IDR_MAINFRAME), icon);
        EXPECT_EQ(AfxGetApp()->LoadIconW(999), nullptr);
        // SetIcon returns the handle it replaces for that size. The large and small icons are kept
        // apart, so the first call for each returns null, and setting the large one again returns
        // the icon.
        EXPECT_EQ(dialog.SetIcon(icon, TRUE), nullptr);
        // Only the large image is there until the small one is set as well.
        EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32)}));
        EXPECT_EQ(dialog.SetIcon(icon, FALSE), nullptr);
        const auto sizes = window->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16))) << sizes.size();
        EXPECT_EQ(dialog.SetIcon(icon, TRUE), icon);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

TEST(DialogManager, CentresOverTheDesktop) {
    CTemplateOnlyDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        dialog.CenterWindow(CWnd::GetDesktopWindow());
        const QRect area = window->screen()->availableGeometry();
        // One pixel of difference is allowed, since the centre of an even size falls between two
        // pixels and is rounded.
        EXPECT_LE(std::abs(window->frameGeometry().center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(window->frameGeometry().center().y() - area.center().y()), 1);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// ---- Start-up ----

TEST(Startup, AfxWinMainRunsInitInstanceAndNamesTheApplication) {
    // An array rather than a literal, because the parameter points to characters that may be
    // written to.
    char16_t commandLine[] = u"--anything at all";
    // The application object is shared by the whole test program, so the count is compared with
    // what it was before and not with zero.
    const int before = testApp.initialised;
    EXPECT_EQ(AfxGetApp(), &testApp);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(testApp.initialised, before + 1);
    EXPECT_EQ(QCoreApplication::applicationName(), "brevant");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.25");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "brevant");
}

}  // namespace
