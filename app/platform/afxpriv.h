// What the shared layer keeps for itself and lends its back ends, and nothing above the layer
// sees: the program's name and version from its version block, the stop for programming errors,
// text conversions, and the dialog's private state. No toolkit types.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "afxdlg.h"
#include "backend.h"

namespace afx {

// The program's name and version as its version block gives them ("brevant", "1.0.0.25"), for
// the desktop, for start-up errors and for --version; "program" and "" without a block.
std::string ProgramName();
std::string ProgramVersion();

// A template or a call that cannot work as written is the program's fault, not the user's: stop
// at once and say what it was.
[[noreturn]] void FatalProgrammingError(const char* what, long value);

// UTF-16 from UTF-8 and back; what cannot be converted (a stray byte, a lone surrogate) becomes
// U+FFFD.
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// A button's or label's text as screen readers say it: "&" marks the next letter as the key
// that presses it, and "&&" stands for "&" itself.
std::u16string WithoutMnemonic(std::u16string_view text);
// The letter the "&" of a text marks, or 0 for none.
char16_t MnemonicOf(std::u16string_view text);

// The arguments of a command line, split as Windows splits one: blanks between arguments,
// double quotes around blanks, a backslash before a quote for the quote itself. JoinCommandLine
// quotes so that the split gives the arguments back.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line);
std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments);

// The dialog's control with this template id, or null.
HWND DialogItem(HWND dialog, int id);
// The edit that a live dialog's static labels, or null.
HWND EditLabelledBy(HWND label);
// Forgets the CWnd attached to this window, if any, as the window goes.
void DetachWindow(HWND hWnd);
// Of an icon group the application loaded, given its large image: its small image, and given
// either image: the group's handle. Any other icon is its own small image and group.
HICON SmallIconOf(HICON icon);
HICON IconGroupOf(HICON icon);
// Releases every icon the application loaded; the window system that made them is going.
void ReleaseLoadedIcons();

// A resizable dialog's layout: each control's box in the template and the rule it follows, and
// the size of the client area the controls stand for now.
struct DialogLayout {
    struct Item {
        HWND control;
        short x, y, cx, cy;  // in dialog units, as the template has them
        AfxLayoutItem rule;
    };
    HWND window;
    short cx, cy;  // the template's size, the smallest the window takes
    std::vector<Item> items;
    int width = 0;
    int height = 0;
};
// Makes the layout of a dialog whose window and controls were just made from the template, where
// the template asks for a resizable window.
std::unique_ptr<DialogLayout> MakeLayout(HWND window, const DialogTemplate& t, UINT templateId);

// The dialog's private state, for the library's own sources.
struct DialogAccess {
    static BOOL InitDialog(CDialog& dialog) { return dialog.OnInitDialog(); }
    static BOOL EditUndo(CDialog& dialog) { return dialog.OnEditUndo(); }
    static BOOL CanEditUndo(const CDialog& dialog) { return dialog.CanEditUndo(); }
    static bool Ending(const CDialog& dialog) { return dialog.m_bEnding; }
    static int Result(const CDialog& dialog) { return dialog.m_nResult; }
    static UINT DefID(const CDialog& dialog) { return dialog.m_nDefID; }
    static UINT TemplateID(const CDialog& dialog) { return dialog.m_nIDTemplate; }
    static std::unique_ptr<DialogLayout>& Layout(CDialog& dialog) { return dialog.m_pLayout; }
    static void MoveFocus(CDialog& dialog, HWND control);
};

}  // namespace afx
