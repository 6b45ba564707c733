// The dialog manager's window: one modal dialog run, built from a template with its controls in
// dialog units and its tab order, and the desktop's ways of ending a dialog turned into the
// dialog's commands. Private to the Qt back end and its tests.
#pragma once

#include <vector>

#include <QDialog>

#include "afxdlg.h"
#include "dlgtemplate.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QResizeEvent;

namespace afx {

// The Undo of an edit's standard menu, or null.
QAction* UndoActionOf(const QMenu& menu);

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, const DialogTemplate& t, QWidget* parent);
    // The window goes first; every CWnd attached to it or its controls forgets it.
    ~DialogWindow() override;

    CDialog& Owner() const { return m_owner; }
    // The controls in template order.
    const std::vector<QWidget*>& Controls() const { return m_controls; }
    QWidget* FirstTabStop() const;
    QWidget* Control(int id) const;
    // The widget that is the control's box in the dialog: the control itself, or the scroll area
    // a static that scrolls stands in.
    static QWidget* BoxOf(QWidget* control);
    // The dialog's base units in its font.
    DialogBaseUnits Units() const;
    // Shows the control's tooltip where the layer places it, beside the control rather than under
    // the pointer, which would cover the field below.
    static void ShowToolTip(QWidget* control);
    // Draws as default the button that Enter would press with the focus where it is: the focused
    // push button, or else the default one.
    void UpdateDefaultButtonLook();
    // Asks the dialog the colours of every edit and static, as before they are first drawn.
    void AskColours();

protected:
    // Called for keys no control took: Enter and Escape, as the layer's rules say.
    void keyPressEvent(QKeyEvent* event) override;
    // Called for the window's close button, which stands for the caption's OK button.
    void closeEvent(QCloseEvent* event) override;
    // Called when the desktop asks the dialog to go away some other way.
    void reject() override;
    // Called for every event of the controls: Alt and a button's marked letter press it, even
    // where the window system's shortcuts do not see the key, and the focus stays, as it does
    // for a shortcut.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called for every event; a new palette of the desktop's asks the colours again.
    bool event(QEvent* event) override;
    // Called when the window has a new size: the controls follow it.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Called for every event of an edit before the edit has it: the input method's composing,
    // the readout's tooltip, and Undo. Returns whether the event was taken.
    bool EditEvent(QLineEdit* edit, QEvent* event);
    bool ShowMenuWithUndo(QLineEdit* edit, const QPoint& at);
    // Called when the keyboard focus moves anywhere in the application: tells the dialog when it
    // moved between its controls.
    void OnFocusChanged(QWidget* now);

    CDialog& m_owner;
    std::vector<QWidget*> m_controls;
    QMetaObject::Connection m_focusWatch;
};

}  // namespace afx
