// Dialogs over Qt: the modal run of a dialog's window, and its controls.
#include <memory>

#include "afxqt.h"
#include "dlgwindow.h"

namespace afx::backend {

namespace {

DialogWindow* DialogOf(HWND dialog) {
    return dynamic_cast<DialogWindow*>(WidgetOf(dialog));
}

}  // namespace

INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent) {
    // Owned here, not by a parent: the window lives for exactly this run.
    auto window = std::make_unique<DialogWindow>(dialog, t, WidgetOf(parent));
    if (DialogCreated(dialog, HandleOf(window.get()), t)) {
        if (QWidget* first = window->FirstTabStop()) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
    window->AskColours();
    // EndDialog may already have been called while initialising; then the dialog never shows.
    const INT_PTR result = DialogEnding(dialog) ? DialogResult(dialog) : window->exec();
    window.reset();
    return result;
}

void EndDialogWindow(HWND dialog, int result) {
    if (DialogWindow* window = DialogOf(dialog)) {
        window->setResult(result);
        window->done(result);
    }
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    if (DialogWindow* window = DialogOf(dialog)) {
        for (QWidget* control : window->Controls()) {
            controls.push_back(HandleOf(control));
        }
    }
    return controls;
}

void ShowDefaultButton(HWND dialog, UINT) {
    if (DialogWindow* window = DialogOf(dialog)) {
        window->UpdateDefaultButtonLook();
    }
}

}  // namespace afx::backend
