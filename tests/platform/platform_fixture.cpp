/*
 * Lays out three small dialogs as binary templates at compile time and serves them, with the
 * calculator's own, through the resource module the class library looks dialogs up in. A test
 * dialog is constructed with an id, its template comes from that module, and its clicks go through
 * the message maps below. The derived map is searched before its base, so button 12 reaches
 * OnOverriddenHere while button 11, which it does not list, falls through to OnInherited. The
 * table at the end holds what the calculator's template must read back as.
 */
#include "platform_fixture.h"

#include <array>

#include "resources/brevant_rc.h"

namespace {

// All three test templates share this header, so a change of size or style here reaches each of
// them.
constexpr afxrc::Dialog kTestDialog{
    WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 0, 100, 60, u"Test", 8, u"System"};
// Array order is tab order: the edit comes first, so it has the focus on opening and Tab goes on
// to Derived. None is a default button, so Enter in the edit presses nothing.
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
// The word count is a template argument, so it is worked out first, from the same pair that is
// then built. Win32 wants dialog templates on four-byte boundaries.
alignas(4) constexpr auto kTestTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kTestControls)>(kTestDialog,
                                                                           kTestControls);

// The same with a default push button, which Enter in an edit does press.
constexpr std::array kDefaultControls{
    afxrc::Control{kEditClass, IDC_TEST_EDIT, u"", 4, 4, 60, 12,
                   WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    afxrc::Control{kButtonClass, IDC_TEST_DEFAULT, u"Go", 4, 20, 40, 12,
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
// Go's id, 13, is mapped in CDerivedTestDlg, so Enter there records "default".
alignas(4) constexpr auto kDefaultTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kDefaultControls)>(kTestDialog,
                                                                              kDefaultControls);

// A dialog whose id names no control, for data exchange to stop on.
constexpr std::array<afxrc::Control, 0> kNoControls{};
// The array has length zero, so binding any id, such as 4242, fails.
alignas(4) constexpr auto kEmptyTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kTestDialog, kNoControls)>(kTestDialog, kNoControls);

}  // namespace

// The tests link the calculator's dialog and icon beside their own templates.
const AfxResourceModule& AfxGetResourceModule() {
    // Static, like the module made from it, because the caller gets a reference that must outlive
    // the call.
    static const AfxDialogResource dialogs[] = {
        brevantResources.dialogs[0],
        {IDD_TEST_DIALOG, kTestTemplate},
        {IDD_TEST_DEFAULT_DIALOG, kDefaultTemplate},
        {IDD_TEST_EMPTY_DIALOG, kEmptyTemplate},
    };
    // Only the dialog list is extended; resizing tests therefore run on the calculator's own
    // layouts.
    static const AfxResourceModule module{dialogs, brevantResources.icons, brevantResources.version,
                                          brevantResources.layouts};
    return module;
}

// At namespace scope it exists before main runs, and AfxGetApp must return this very object.
CTestApp testApp;

// Message maps stand at global scope, like the original platform's.
BEGIN_MESSAGE_MAP(CBaseTestDlg, CDialog)
ON_BN_CLICKED(IDC_TEST_INHERITED, OnInherited)
ON_BN_CLICKED(IDC_TEST_OVERRIDDEN, OnOverridden)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerivedTestDlg, CBaseTestDlg)
ON_BN_CLICKED(IDC_TEST_DERIVED, OnDerived)
ON_BN_CLICKED(IDC_TEST_OVERRIDDEN, OnOverriddenHere)
ON_BN_CLICKED(IDC_TEST_DEFAULT, OnDefault)
ON_EN_CHANGE(IDC_TEST_EDIT, OnEditChange)
ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TEST_EDIT, IDC_TEST_EDIT + 5, OnEditFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TEST_EDIT, IDC_TEST_EDIT + 5, OnEditLeave)
END_MESSAGE_MAP()

// clang-format off
const ExpectedItem kExpectedItems[17] = {
    {kStaticClass, 1007, u"Enter any two known values to solve for the others", 2, 2, 116, 24, 0x50020001},
    {kEditClass, 1000, u"", 60, 27, 54, 12, 0x50810080},
    {kEditClass, 1001, u"", 60, 41, 54, 12, 0x50810080},
    {kEditClass, 1002, u"", 60, 55, 54, 12, 0x50810080},
    {kEditClass, 1003, u"", 60, 69, 54, 12, 0x50810080},
    {kStaticClass, 1008, u"Volts", 2, 29, 54, 8, 0x50020002},
    {kStaticClass, 1009, u"Amps", 2, 43, 54, 8, 0x50020002},
    {kStaticClass, 1010, u"Ohms", 2, 57, 54, 8, 0x50020002},
    {kStaticClass, 1011, u"Watts (power)", 2, 71, 54, 8, 0x50020002},
    {kStaticClass, 1012, nullptr, 2, 250, 116, 8, 0x50020000},
    {kStaticClass, 1013, nullptr, 2, 259, 114, 8, 0x50020000},
    {kStaticClass, 1014, nullptr, 2, 268, 116, 8, 0x50020000},
    {kButtonClass, 1004, u"&Calculate", 24, 88, 44, 12, 0x50010000},
    {kButtonClass, 1005, u"C&lear", 70, 88, 44, 12, 0x50010000},
    {kStaticClass, 1006, u"", 2, 104, 116, 28, 0x50220080},
    {kStaticClass, 1015, u"Parts to buy", 2, 136, 116, 8, 0x50020000},
    {kStaticClass, 1016, u"", 2, 146, 116, 100, 0x5002008D},  // drawn by the dialog
};
// clang-format on
