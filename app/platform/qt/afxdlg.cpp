// Dialogs over Qt: the modal run of a dialog's window, and what the shared layer asks of it.
#include <memory>

#include "afxpriv.h"
#include "afxqt.h"
#include "dlgwindow.h"

namespace afx {

INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent) {
    // Owned here, not by a parent: the window lives for exactly this run.
    auto window = std::make_unique<DialogWindow>(dialog, t, WidgetOf(parent));
    dialog.m_hWnd = HandleOf(window.get());
    if (DialogAccess::InitDialog(dialog)) {
        if (QWidget* first = window->FirstTabStop()) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
    // EndDialog may already have been called while initialising; then the dialog never shows.
    const INT_PTR result =
        DialogAccess::Ending(dialog) ? DialogAccess::Result(dialog) : window->exec();
    window.reset();
    return result;
}

HWND DialogItem(HWND dialog, int id) {
    auto* window = dynamic_cast<DialogWindow*>(WidgetOf(dialog));
    return window ? HandleOf(window->Control(id)) : nullptr;
}

void EndDialogWindow(HWND dialog, int result) {
    if (auto* window = dynamic_cast<DialogWindow*>(WidgetOf(dialog))) {
        window->setResult(result);
        window->done(result);
    }
}

void ShowDefaultButton(HWND dialog, UINT) {
    if (auto* window = dynamic_cast<DialogWindow*>(WidgetOf(dialog))) {
        window->UpdateDefaultButtonLook();
    }
}

}  // namespace afx
