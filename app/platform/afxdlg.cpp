// Dialogs' shared part: finding and reading the template, the dialog's own state (its default
// button, whether it is ending and with what), the desktop's actions turned into commands, and
// data exchange with its controls. The back end only shows, reads and writes.
#include "afxdlg.h"

#include <optional>

#include "afxapp.h"
#include "afxpriv.h"

using namespace afx;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return;  // already attached by an earlier exchange
    }
    const HWND dialog = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->m_hWnd : nullptr;
    const HWND control = dialog ? DialogItem(dialog, nIDC) : nullptr;
    if (control == nullptr) {
        FatalProgrammingError("DDX_Control: the dialog has no control with id", nIDC);
    }
    rControl.m_hWnd = control;
    if (CWinApp* app = AfxGetApp()) {
        app->AddToMap(control, &rControl);
    }
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const AfxDialogResource* resource =
        AfxFindDialogResource(AfxGetResourceModule(), m_nIDTemplate);
    if (resource == nullptr) {
        FatalProgrammingError("DoModal: there is no dialog template", m_nIDTemplate);
    }
    const std::optional<DialogTemplate> t = ParseDialogTemplate(resource->words);
    if (!t) {
        FatalProgrammingError("DoModal: malformed dialog template", m_nIDTemplate);
    }
    m_bEnding = false;
    m_nResult = 0;
    m_hWndFocus = nullptr;
    m_nFocusID = 0;
    m_bFocusIsEdit = false;
    m_nDefID = DefaultPushButton(*t);
    return RunModalDialog(*this, *t, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd == nullptr) {
        return;
    }
    m_bEnding = true;
    m_nResult = nResult;
    EndDialogWindow(m_hWnd, nResult);
}

void CDialog::SetDefID(UINT nID) {
    if (m_hWnd != nullptr) {
        m_nDefID = nID;
        ShowDefaultButton(m_hWnd, nID);
    }
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

namespace afx {

UINT CommandForAction(const CDialog& dialog, DialogAction action, UINT focusedPushButton) {
    switch (action) {
        case DialogAction::kEnter:
            return focusedPushButton != 0 ? focusedPushButton : DialogAccess::DefID(dialog);
        case DialogAction::kEscape:
            return IDCANCEL;
        case DialogAction::kClose:
            return DialogAccess::Ending(dialog) ? 0 : IDOK;
    }
    return 0;
}

void DialogAccess::FocusMovedTo(CDialog& dialog, HWND control, UINT id, bool isEdit) {
    if (control == nullptr || control == dialog.m_hWndFocus) {
        return;
    }
    const UINT oldId = dialog.m_nFocusID;
    const bool oldWasEdit = dialog.m_hWndFocus != nullptr && dialog.m_bFocusIsEdit;
    dialog.m_hWndFocus = control;
    dialog.m_nFocusID = id;
    dialog.m_bFocusIsEdit = isEdit;
    if (oldWasEdit) {
        dialog.OnCmdMsg(oldId, EN_KILLFOCUS);
    }
    // The handler for the old control may have moved the focus again.
    if (dialog.m_hWndFocus == control && isEdit) {
        dialog.OnCmdMsg(id, EN_SETFOCUS);
    }
}

}  // namespace afx
