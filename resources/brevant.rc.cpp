// The calculator's resources, all US English: dialog template 102 and its layout, icon group 128
// and the version block. The dialog gives its texts in the user's language, each control by its id.
// They are compiled into the program; it reads no files.
#include "brevant_rc.h"
#include "product.h"
#include "resource.h"
#include "version.h"

namespace {

// XPM images are C source; they stay text so the artwork can be read and diffed.
#include "icons/brevant-16.xpm"
#include "icons/brevant-32.xpm"

using afxrc::Control;

#define BREVANT_STR_(x) #x
#define BREVANT_STR(x) BREVANT_STR_(x)
// The credit line names the version from the version block's numbers.
#define BREVANT_CREDIT                                              \
    u"Brevant " BREVANT_STR(BREVANT_VERSION_MAJOR) "." BREVANT_STR( \
        BREVANT_VERSION_MINOR) " \u00b7 Ohm's law"

constexpr DWORD kStatic = WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr afxrc::Dialog kCalculatorDialog{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | DS_SETFONT,
    .exStyle = WS_EX_CAPTIONOKBTN | WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 120,
    .cy = 279,
    .caption = u"Brevant",
    .pointSize = 8,
    .typeface = u"System",
};

// Template order is z-order and tab order: the edits come before their labels, and the buttons
// follow the fields in the order they stand, Calculate on the left: so Tab walks the dialog as
// it reads. Alt and a button's marked letter presses it. The status line, under the buttons,
// shows what it quotes as it stands ("&" included) and has room for three lines of text at the
// template's size, the smallest the window takes: what was solved, what was replaced, and how a
// value was read; past that the window grows for it, and at the work area's edge it scrolls.
// Under it, the panel of parts to buy, which the dialog draws, with room for its usual five
// parts' lines at their narrowest, after the status in the order screen readers read. The labels, the buttons, the instruction's three lines and the credit
// lines have room for the longest of the program's translations.
// clang-format off
constexpr std::array kCalculatorControls{
    Control{kStaticClass, IDC_INSTRUCTION, u"Enter any two known values to solve for the others", 2, 2, 116, 24, kStatic | SS_CENTER},
    Control{kEditClass, IDC_VOLTS, u"", 60, 27, 54, 12, kEdit},
    Control{kEditClass, IDC_AMPS, u"", 60, 41, 54, 12, kEdit},
    Control{kEditClass, IDC_OHMS, u"", 60, 55, 54, 12, kEdit},
    Control{kEditClass, IDC_WATTS, u"", 60, 69, 54, 12, kEdit},
    Control{kStaticClass, IDC_VOLTS_LABEL, u"Volts", 2, 29, 54, 8, kStatic | SS_RIGHT},
    Control{kStaticClass, IDC_AMPS_LABEL, u"Amps", 2, 43, 54, 8, kStatic | SS_RIGHT},
    Control{kStaticClass, IDC_OHMS_LABEL, u"Ohms", 2, 57, 54, 8, kStatic | SS_RIGHT},
    Control{kStaticClass, IDC_WATTS_LABEL, u"Watts (power)", 2, 71, 54, 8, kStatic | SS_RIGHT},
    Control{kStaticClass, IDC_CREDIT_NAME, BREVANT_CREDIT, 2, 250, 116, 8, kStatic | SS_LEFT},
    Control{kStaticClass, IDC_CREDIT_FORMULAS, u"V = I \u00d7 R   P = V \u00d7 I", 2, 259, 114, 8, kStatic | SS_LEFT},
    Control{kStaticClass, IDC_CREDIT_AUTHORS, u"\u00a9 2026 the Brevant authors", 2, 268, 116, 8, kStatic | SS_LEFT},
    Control{kButtonClass, IDC_CALCULATE, u"&Calculate", 24, 88, 44, 12, kButton},
    Control{kButtonClass, IDC_CLEAR, u"C&lear", 70, 88, 44, 12, kButton},
    Control{kStaticClass, IDC_STATUS, u"", 2, 104, 116, 28, kStatic | SS_LEFT | SS_NOPREFIX | WS_VSCROLL},
    Control{kStaticClass, IDC_PARTS_LABEL, u"Parts to buy", 2, 136, 116, 8, kStatic | SS_LEFT},
    Control{kStaticClass, IDC_PARTS, u"", 2, 146, 116, 100, kStatic | SS_OWNERDRAW | SS_NOPREFIX},
};

// As the window grows, the fields, the instruction, the status line and the panel stretch across
// it, the two buttons share the new width, and the status line and the panel share the new
// height alike; the credit lines stay at the foot. The labels keep their places.
constexpr AfxLayoutItem kCalculatorLayout[] = {
    {IDC_INSTRUCTION, 0, 0, 100, 0},
    {IDC_VOLTS, 0, 0, 100, 0},
    {IDC_AMPS, 0, 0, 100, 0},
    {IDC_OHMS, 0, 0, 100, 0},
    {IDC_WATTS, 0, 0, 100, 0},
    {IDC_CALCULATE, 0, 0, 50, 0},
    {IDC_CLEAR, 50, 0, 50, 0},
    {IDC_STATUS, 0, 0, 100, 50},
    {IDC_PARTS_LABEL, 0, 50, 100, 0},
    {IDC_PARTS, 0, 50, 100, 50},
    {IDC_CREDIT_NAME, 0, 100, 100, 0},
    {IDC_CREDIT_FORMULAS, 0, 100, 100, 0},
    {IDC_CREDIT_AUTHORS, 0, 100, 100, 0},
};
// clang-format on

alignas(4) constexpr auto kCalculatorTemplate =
    afxrc::BuildTemplate<afxrc::TemplateWords(kCalculatorDialog, kCalculatorControls)>(
        kCalculatorDialog, kCalculatorControls);

constexpr AfxDialogResource kDialogs[] = {{IDD_BREVANT_DIALOG, kCalculatorTemplate}};
constexpr AfxDialogLayout kLayouts[] = {{IDD_BREVANT_DIALOG, kCalculatorLayout}};

constexpr AfxIconImage kMainIconImages[] = {
    {32, 32, brevant_icon_32},
    {16, 16, brevant_icon_16},
};
constexpr AfxIconResource kIcons[] = {{IDR_MAINFRAME, kMainIconImages}};

// Both version blocks, this one and the one Windows reads from the file (brevant.rc), say the
// same in the same words.
#define BREVANT_VERSION_TEXT                                                                       \
    u"" BREVANT_STR(BREVANT_VERSION_MAJOR) "." BREVANT_STR(BREVANT_VERSION_MINOR) "." BREVANT_STR( \
        BREVANT_VERSION_PATCH) "." BREVANT_STR(BREVANT_VERSION_BUILD)

constexpr AfxVersionString kVersionStrings[] = {
    {u"CompanyName", u"" BREVANT_VENDOR},
    {u"FileDescription", u"" BREVANT_FILE_DESCRIPTION},
    {u"FileVersion", BREVANT_VERSION_TEXT},
    {u"InternalName", u"" BREVANT_INTERNAL_NAME},
    {u"LegalCopyright", u"" BREVANT_COPYRIGHT},
    {u"OriginalFilename", u"" BREVANT_ORIGINAL_FILENAME},
    {u"ProductName", u"" BREVANT_PRODUCT_NAME},
    {u"ProductVersion", BREVANT_VERSION_TEXT},
};

constexpr DWORD kVersionMS = (BREVANT_VERSION_MAJOR << 16) | BREVANT_VERSION_MINOR;
constexpr DWORD kVersionLS = (BREVANT_VERSION_PATCH << 16) | BREVANT_VERSION_BUILD;

constexpr AfxVersionInfo kVersion{
    .fixed =
        {
            .dwSignature = VS_FFI_SIGNATURE,
            .dwStrucVersion = VS_FFI_STRUCVERSION,
            .dwFileVersionMS = kVersionMS,
            .dwFileVersionLS = kVersionLS,
            .dwProductVersionMS = kVersionMS,
            .dwProductVersionLS = kVersionLS,
            .dwFileFlagsMask = VS_FFI_FILEFLAGSMASK,
            .dwFileFlags = 0,
            .dwFileOS = VOS_NT_WINDOWS32,
            .dwFileType = VFT_APP,
            .dwFileSubtype = 0,
            .dwFileDateMS = 0,
            .dwFileDateLS = 0,
        },
    .stringTable = u"040904B0",
    .strings = kVersionStrings,
    .language = 0x0409,
    .codePage = 0x04B0,
};

}  // namespace

constinit const AfxResourceModule brevantResources{kDialogs, kIcons, &kVersion, kLayouts};
