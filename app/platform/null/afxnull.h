// The null back end's window system, which is no window system at all: each window and control
// is a record of what the library asked of it, and input comes from the calls below, through
// the dialog manager's rules (tab order, Enter, Escape, the close button, mnemonics, the edit's
// limit). Shared by the back end's own sources and the tests' null driver; nothing else sees it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afxdlg.h"
#include "backend.h"

namespace afx::null {

// One window or control, as the library left it.
struct Window {
    backend::ControlKind kind = backend::ControlKind::kWindow;
    int id = 0;
    DWORD style = 0;
    std::u16string text;
    RECT rect{};               // in screen pixels
    Window* parent = nullptr;  // a control's dialog
    // A dialog's: its object, its controls in template order, and how its run ends.
    CDialog* dialog = nullptr;
    std::vector<std::unique_ptr<Window>> controls;
    bool ended = false;
    int result = 0;
    // An edit's: its limit (0 for none) and its selection, from anchor to caret.
    int limit = 0;
    int anchor = 0;
    int caret = 0;
    // What screen readers and the pointer are told.
    std::u16string toolTip;
    std::u16string accessibleName;
    std::u16string accessibleDescription;
    Window* label = nullptr;
    // The colours the library last gave for it, and how often it was asked.
    CtlColors colours{};
    int colourQuestions = 0;
    bool isDefault = false;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    // A resizable dialog's smallest size, its template's; zero for a dialog of fixed size.
    int minWidth = 0;
    int minHeight = 0;
    // A static with WS_VSCROLL whose text is taller than its box, so that it scrolls.
    bool scrolls = false;
};

// Text as this window system draws it: every character one base unit wide, a line one base unit
// high, as a dialog font at 96 dots per inch has them.
inline constexpr DialogBaseUnits kBaseUnits{6, 13};

inline Window* WindowOf(HWND hWnd) {
    return reinterpret_cast<Window*>(hWnd);
}
inline HWND HandleOf(Window* window) {
    return reinterpret_cast<HWND>(window);
}

// An icon: the size of its one image.
struct Icon {
    int width;
    int height;
};

// What the dialog drew of an owner-drawn static, one operation a record, in the control's pixels.
struct Drawn {
    enum class Op { kFill, kFrame, kText };
    Op op;
    RECT rect;
    COLORREF colour;
    std::u16string text;  // kText
};
// Draws an owner-drawn static as a window system shows it, and gives what its dialog drew; the
// desktop's colours are a light theme's. Nothing for another control.
std::vector<Drawn> Draw(Window* control);

// The settings of the desktop it stands for: the user's decimal mark, as the platform gives it,
// and the work area of the one screen.
void SetDecimalMark(char16_t mark);
void SetWorkArea(RECT area);
// What the program wrote to its standard output (it goes there too).
const std::u16string& Written();

// The dialog whose modal run is the innermost, or null.
Window* ActiveDialog();
// Work for the loop that runs now or next: a modal run or the message loop runs it when it has
// nothing else to do. A modal run with nothing left to do is closed, as a desktop whose user
// has gone closes its windows.
void Post(std::function<void()> task);

// Input, as a user gives it to the active dialog.
// kUndo is Ctrl+Z, or Undo in an edit's menu: the dialog's where it has something of its own to
// undo, and otherwise nothing, as the edits keep no typing to undo.
enum class Key { kTab, kBackTab, kEnter, kEscape, kSpace, kSelectAll, kUndo };
void PressKey(Key key);
void Type(char16_t c);
// Pastes the text over the selection at once, as much of it as the edit's limit leaves room for.
void Paste(std::u16string_view text);
// Alt and the letter: presses the button whose text marks it, or moves to the control after
// the static that marks it.
void PressMnemonic(char16_t letter);
void Click(Window* control);
void Close(Window* dialog);
// Drags the dialog's frame to a client area of this size, as far as the dialog can be resized.
void Resize(Window* dialog, int width, int height);

// Between the back end's own sources.
namespace detail {
// Runs the next task posted; false when there is none.
bool RunNextTask();
// Moves the keyboard focus as the dialog manager does, and tells the library; an edit reached by
// Tab has all of its text selected.
void FocusTo(Window* control, bool selectAll);
Window*& FocusedWindow();
// Replaces an edit's text and reports the change to its dialog.
void EditText(Window* edit, std::u16string text);
const RECT& WorkAreaSetting();
// The height of a static's text at this width in pixels, its words wrapped at its blanks.
int TextHeight(std::u16string_view text, int width);
char16_t DecimalMarkSetting();
}  // namespace detail

}  // namespace afx::null
