// The dialog manager's window: one modal dialog run, built from a template with its controls in
// dialog units, its tab order and its label pairing, and the desktop's ways of ending a dialog
// turned into the dialog's commands. Private to the layer.
#pragma once

#include <QDialog>

#include "afxdlg.h"
#include "dlgtemplate.h"

class QCloseEvent;
class QKeyEvent;

namespace afx {

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, const DialogTemplate& t, QWidget* parent);
    // The window goes first; every CWnd attached to it or its controls forgets it.
    ~DialogWindow() override;

    QWidget* FirstTabStop() const;
    QWidget* Control(int id) const;
    // Draws as default the button that Enter would press with the focus where it is: the focused
    // push button, or else the default one.
    void UpdateDefaultButtonLook();

protected:
    // Called for keys no control took: Enter and Escape, as the layer's rules say.
    void keyPressEvent(QKeyEvent* event) override;
    // Called for the window's close button, which stands for the caption's OK button.
    void closeEvent(QCloseEvent* event) override;
    // Called when the desktop asks the dialog to go away some other way.
    void reject() override;

private:
    // Called when the keyboard focus moves anywhere in the application: tells the dialog when one
    // of its edits gains or loses it, as edits always have. The window's own activation moves no
    // focus between controls and tells nothing.
    void OnFocusChanged(QWidget* now);

    CDialog& m_owner;
    QMetaObject::Connection m_focusWatch;
};

}  // namespace afx
