// What the shared layer and a back end say to each other, and nothing above the layer sees: the
// few effects each back end provides, and the dialog's state that only the layer may touch. No
// toolkit types.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "afxdlg.h"
#include "dlgtemplate.h"

namespace afx {

// A template or a call that cannot work as written is the program's fault, not the user's: stop
// at once and say what it was.
[[noreturn]] inline void FatalProgrammingError(const char* what, long value) {
    std::fprintf(stderr, "brevant: programming error: %s %ld\n", what, value);
    std::fflush(stderr);
    std::abort();
}

// The layer's view of a dialog's private state and hooks, for the back ends.
struct DialogAccess {
    // Called by a back end once the window and its controls exist.
    static BOOL InitDialog(CDialog& dialog) { return dialog.OnInitDialog(); }
    static bool Ending(const CDialog& dialog) { return dialog.m_bEnding; }
    static int Result(const CDialog& dialog) { return dialog.m_nResult; }
    static UINT DefID(const CDialog& dialog) { return dialog.m_nDefID; }
    // Called by a back end when the keyboard focus has moved to one of the dialog's controls:
    // tells the dialog when one of its edits loses or gains it, as edits always have. The
    // window's own activation moves no focus between controls, so a control that takes it back
    // tells nothing.
    static void FocusMovedTo(CDialog& dialog, HWND control, UINT id, bool isEdit);
};

// What the desktop can do to a dialog besides clicking its controls.
enum class DialogAction {
    kEnter,   // Enter where no control takes it
    kEscape,  // Escape
    kClose,   // the window's close button, or the desktop asking it to close
};

// The command (a BN_CLICKED of this id) that an action stands for, or 0 for none. Enter presses
// the focused push button, or else the default one, and otherwise does nothing: it never ends
// the dialog or throws typed values away. Escape cancels. The close button stands for the
// caption's OK button, and means nothing once the dialog is ending anyway.
UINT CommandForAction(const CDialog& dialog, DialogAction action, UINT focusedPushButton);

// The back end's part: each back end defines these.

// Builds the window from the template, calls InitDialog, runs it until EndDialog and returns the
// result; the dialog's window and every control attached to it are detached on the way out.
INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent);
// The dialog's control with this template id, or null.
HWND DialogItem(HWND dialog, int id);
// Ends the modal run of a dialog's window with this result.
void EndDialogWindow(HWND dialog, int result);
// Shows the button Enter would press, now that the default one is this id.
void ShowDefaultButton(HWND dialog, UINT id);

// The shared part, for the back ends: forgets the CWnd attached to this window, if any, as the
// window goes.
void DetachWindow(HWND hWnd);

}  // namespace afx
