// Dialogs: CDialog, built from a template resource and run modally, and the data exchange that
// binds its controls to members.
#pragma once

#include <memory>

#include "afxwnd.h"

namespace afx {
struct DialogAccess;
struct DialogLayout;
}  // namespace afx

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Attaches the dialog's child control with this id to rControl. A missing id is a programming
// error: it stops the program with a message that names the id.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A dialog built from a template resource and run modally.
class CDialog : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window from the template, runs it until EndDialog, destroys it and returns the
    // result EndDialog was given.
    virtual INT_PTR DoModal();
    // Called once the window and its controls exist, before the dialog is shown. Returning TRUE
    // puts the focus on the first control in tab order.
    virtual BOOL OnInitDialog();
    void EndDialog(int nResult);
    // Makes Enter in any control but a push button press the button with this id, as a
    // template's default push button does. It is drawn as the default button while Enter would
    // press it; a focused push button is pressed by Enter, and drawn so, instead.
    void SetDefID(UINT nID);
    // A dialog whose template has WS_THICKFRAME can be resized, never below the template's size,
    // and its controls follow the window as its layout resource says. This grows the window, as
    // far as the work area allows, until the control with this id shows the text whole: an edit
    // on one line, a static with its words wrapped and a margin under its last line, an
    // owner-drawn static its drawing as OnMeasureItem measures it. It never
    // makes the window smaller. Returns whether the text shows whole at the size it reached; a
    // static with WS_VSCROLL scrolls what still does not.
    BOOL GrowToShowText(int nID, LPCTSTR lpszText);

protected:
    // Called for the caption's OK button, which the desktop shows as the close button; ends the
    // dialog with IDOK.
    virtual void OnOK();
    // Called for Escape; ends the dialog with IDCANCEL.
    virtual void OnCancel();
    // Called for the platform's Undo in one of the dialog's edits: Ctrl+Z, or Undo in the edit's
    // menu. Returns TRUE where the dialog undid something of its own; FALSE, the default, leaves
    // the edit to undo its own typing.
    virtual BOOL OnEditUndo();
    // Whether OnEditUndo would undo something of the dialog's own now, so that an edit's menu
    // offers Undo even where the edit has no typing to undo.
    virtual BOOL CanEditUndo() const;

private:
    friend struct afx::DialogAccess;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    // Where a resizable dialog's controls go as its window changes its size; null otherwise.
    std::unique_ptr<afx::DialogLayout> m_pLayout;
    // The button Enter presses outside a push button: the template's default push button, or
    // the one the dialog chose. 0 for none.
    UINT m_nDefID = 0;
    // Set by EndDialog, so that the window closing on the way out is not taken as a new request.
    bool m_bEnding = false;
    int m_nResult = 0;
    // The control that had the focus last, kept while the window is inactive.
    HWND m_hWndFocus = nullptr;
    UINT m_nFocusID = 0;
    bool m_bFocusIsEdit = false;
};
