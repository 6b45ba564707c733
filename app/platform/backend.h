// The contract between the class library and its back ends, written once: every operation a back
// end provides, with what it must do, and what a back end's window system may lack. One back end
// is built in, chosen by BREVANT_BACKEND: qt/ (Qt Widgets), win32/ (Win32 itself) or null/ (no
// window system at all: it records what it is asked, so the library runs on any machine).
//
// The library's rules are not the back ends' and stand in its shared sources: what an edit holds
// and where its caret goes when the program writes it, that a tooltip is what screen readers
// read, which static names each field, where a window is centred, which image of an icon group
// is the small one, how the program starts, and how it says why it cannot. A back end translates
// the calls below to its window system, and tells the library what happens there through the
// calls at the end of this header. No toolkit types.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "afxdlg.h"
#include "afxdraw.h"
#include "afxres.h"
#include "dlgtemplate.h"
#include "i18n/message.h"

namespace afx::backend {

// ---- What a window system may lack ----

enum Capability : unsigned {
    // The names and descriptions the library sets reach screen readers and read back through the
    // platform's accessibility interface. Wine's MSAA shows none of them.
    kShowsAccessibleProperties = 1u << 0,
    // A program places its own windows. A Wayland compositor places them itself.
    kPlacesWindows = 1u << 1,
};
// The capabilities of the window system the program runs on, as far as it can be told.
unsigned Capabilities();

// ---- The process ----

// Only for back ends entered through main(): keeps the process's own arguments, from which the
// window system reads its options (Qt's -platform, -display, ...).
void SetProcessArguments(int argc, char** argv);
// Brings the window system up for the program. It returns only when it is up; where it cannot
// come up it ends the program through afx::StartupFailed, which says why.
void StartWindowSystem();
// Runs the application's message loop until the program asks to quit; returns its exit code.
int RunMessageLoop();
// Takes down what StartWindowSystem brought up.
void StopWindowSystem();
// The decimal mark of the user's number settings, as the platform gives it.
char16_t DecimalMark();
// The languages the user wants programs to speak, the most wanted first, as the platform names
// them ("de_DE.UTF-8", "pt-BR"): gettext's environment on Linux, the preferred display languages
// on Windows. Independent of the decimal mark. Empty when the platform names none.
std::vector<std::string> UserLanguages();
// Writes the text to the standard output the program was started with (a terminal, a pipe or a
// file), even where the program has no console of its own. False when not all of it was
// written: a full disk, a closed pipe, or nowhere to write at all.
bool WriteStandardOutput(std::u16string_view text);

// ---- Icons ----

// An icon of the one image, or null when it cannot be made; the library releases it.
HICON CreateIcon(const AfxIconImage& image);
void DestroyIcon(HICON icon);
// Sets the window's large or small icon image, leaving the other; returns the one it had there.
HICON SetIcon(HWND window, HICON image, bool big);

// ---- Dialogs ----

// Makes the dialog's window from the template, with its controls in template order (their
// z-order and tab order) at the template's dialog units mapped to pixels in its font; then calls
// afx::DialogCreated with the template and, when that returns TRUE, puts the focus on the first tab
// stop. Runs the window modally, reporting focus moves, edits' changes, clicks, Enter, Escape and
// the close button to the library, until EndDialogWindow; calls afx::DialogDestroying while the
// window and its controls still exist; returns EndDialogWindow's result. A template with
// WS_THICKFRAME makes a window the user can resize, never to less than the template's size, and
// each change of its client area's size is told through afx::DialogResized. A static with
// WS_VSCROLL scrolls its text where the text is taller than its box, with a scroll bar that shows
// only then; screen readers still read the whole text.
INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent);
// Ends the modal run of the dialog's window with this result.
void EndDialogWindow(HWND dialog, int result);
// The dialog's controls in template order.
std::vector<HWND> Controls(HWND dialog);
// Draws as the default button the one Enter would press now that the dialog's default is this id:
// the focused push button, or else this one.
void ShowDefaultButton(HWND dialog, UINT id);

// ---- Windows and controls ----

enum class ControlKind { kWindow, kStatic, kEdit, kButton };
ControlKind KindOf(HWND window);
// The template id of a control.
int ControlId(HWND control);
std::u16string Text(HWND window);
// Replaces the whole text, as given; an edit reports the change as typing does.
void SetText(HWND window, std::u16string_view text);
// An edit takes at most this many characters, typed or pasted.
void LimitText(HWND edit, int limit);
// An edit: the caret before the first character, and the start of the text in view.
void CaretToStart(HWND edit);
// Gives the window the keyboard focus, as the dialog manager moves it; returns the one that had it.
HWND SetFocus(HWND window);
// The window with the keyboard focus, or null.
HWND Focus();
// The control's tooltip; one that is showing changes with it.
void SetToolTip(HWND control, std::u16string_view text);
// What screen readers read as the control's name, and after its value, its description.
void SetAccessibleName(HWND control, std::u16string_view name);
void SetAccessibleDescription(HWND control, std::u16string_view description);
// Relates the static to the control it names, where the platform's accessibility has relations.
void SetLabel(HWND control, HWND label);
// Draws the control again soon, in the colours and the face afx::ControlColors gives for it then.
// A back end that does not ask at each drawing asks once the controls exist and at each
// Invalidate; one whose window system asks the colours at each drawing still sets the face here,
// as a font is chosen before the drawing.
void Invalidate(HWND control);
// The window's frame in screen pixels, and the work area of the screen it is on.
RECT WindowRect(HWND window);
RECT WorkArea(HWND window);
// The size of the window's client area, as a rectangle at (0, 0).
RECT ClientRect(HWND window);
// Resizes the window so that its client area has this size; the frame's top-left stays.
void SetClientSize(HWND window, int width, int height);
// Places one of a dialog's controls: its box in the dialog's client pixels.
void SetControlRect(HWND control, RECT box);
// The dialog's base units in its font as the window system draws it now.
DialogBaseUnits BaseUnits(HWND dialog);
// What a control's box needs to show the text whole, drawn in its font with its frame and
// margins: the width of an edit's box for the text on one line, and the height of a static's
// box of this width for the text with its words wrapped as the static wraps them.
int WidthToShow(HWND edit, std::u16string_view text);
int HeightToShow(HWND control, std::u16string_view text, int width);
// Whether the control is a static its dialog draws (SS_OWNERDRAW), which the back end draws by
// afx::DrawItem whenever it is shown, its text still what screen readers read.
bool IsOwnerDrawn(HWND control);
// A drawing context of the control's font and colours that draws nothing, for measuring outside
// a drawing.
std::unique_ptr<CDC> MeasuringContext(HWND control);
// Moves the window's frame to this top-left corner.
void MoveWindow(HWND window, int x, int y);
// The window that owns this one, or null.
HWND Owner(HWND window);

}  // namespace afx::backend

// ---- The library's side, which the back ends call ----

namespace afx {

// Called once the dialog's window and its controls exist, one for each of the template's items,
// before it is shown: the library binds the window, limits the edits, names each edit after its
// label, shows the default button and runs OnInitDialog, whose result it returns.
BOOL DialogCreated(CDialog& dialog, HWND window, const DialogTemplate& t);
// Called when the keyboard focus has moved to one of the dialog's controls: tells the dialog when
// an edit loses or gains it (EN_KILLFOCUS, EN_SETFOCUS) and when a push button gains it
// (BN_SETFOCUS). The window's own activation moves no focus between controls: a control taking
// it back tells nothing.
void FocusMovedTo(CDialog& dialog, HWND control);
// Called as the dialog's window goes, while its controls still exist: every CWnd attached to it
// or to them forgets it.
void DialogDestroying(CDialog& dialog);
// Called when the client area of a resizable dialog's window has a new size, whoever resized it:
// the library places the controls as the dialog's layout says.
void DialogResized(CDialog& dialog);
// Whether EndDialog was called, and with what; the button Enter presses outside a push button.
bool DialogEnding(const CDialog& dialog);
int DialogResult(const CDialog& dialog);
UINT DefaultButton(const CDialog& dialog);

// What the desktop can do to a dialog besides clicking its controls.
enum class DialogAction {
    kEnter,   // Enter where no control takes it
    kEscape,  // Escape
    kClose,   // the window's close button, or the desktop asking it to close
};
// The command (a BN_CLICKED of this id) that an action stands for, or 0 for none. Enter presses
// the focused push button, or else the default one, and otherwise does nothing: it never ends
// the dialog or throws typed values away. Escape is Cancel. The close button stands for the
// caption's OK button, and means nothing once the dialog is ending anyway.
UINT CommandForAction(const CDialog& dialog, DialogAction action, UINT focusedPushButton);

// Called for the platform's Undo in one of the dialog's edits (Ctrl+Z, or Undo in the edit's
// menu): whether the dialog undid something of its own, else the edit undoes its typing. And
// whether it would, so that the edit's menu offers Undo.
bool EditUndo(CDialog& dialog);
bool CanEditUndo(const CDialog& dialog);

// The push button whose text marks this letter with "&", in any case, or 0 for none: what Alt
// and the letter press.
UINT CommandForMnemonic(const CDialog& dialog, char16_t letter);

// Draws one of the dialog's owner-drawn statics through its OnDrawItem, with the back end's
// drawing context for it, over the control's whole client area.
void DrawItem(CDialog& dialog, HWND control, CDC& dc);
// The height the dialog's OnMeasureItem gives for an owner-drawn static at this width.
int MeasureItem(CDialog& dialog, HWND control, int width);

// The colours the dialog draws one of its controls in, asked of its OnCtlColor.
CtlColors ControlColors(CDialog& dialog, HWND control);

// Where the top-left corner of a control's tooltip of this size goes, in screen pixels: beside
// the control, on its right where the work area has room and else on its left, its top at the
// control's top; so a field's readout covers none of the fields above and below it, the one
// the user may be typing in.
POINT ToolTipPosition(HWND control, int width, int height);

// Says on stderr why the window system cannot come up, in one line of the program's language:
// the message (one of window_texts' start-up messages, as a back end chooses it) with %1$s the
// program's name and %2$s the argument, such as the command that started it. Then it ends the
// program with status 1: no core dump, no box.
[[noreturn]] void StartupFailed(const Message& message, std::string_view argument = {});

}  // namespace afx
