// Dialogs: the modal run of a CDialog, its default endings, and data exchange with its controls.
#include "afxdlg.h"

#include <memory>
#include <optional>

#include "afxqt.h"
#include "dlgtemplate.h"
#include "dlgwindow.h"

using namespace afx;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

// Data exchange belongs to dialogs, whose templates make the controls it binds.
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return;  // already attached by an earlier exchange
    }
    DialogWindow* window = DialogWindowOf(pDX->m_pDlgWnd);
    QWidget* control = window ? window->Control(nIDC) : nullptr;
    if (control == nullptr) {
        FatalProgrammingError("DDX_Control: the dialog has no control with id", nIDC);
    }
    rControl.m_hWnd = HandleOf(control);
    SetPointerProperty(control, kAttachedWnd, &rControl);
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
    QWidget* parent = m_pParentWnd ? WidgetOf(m_pParentWnd->m_hWnd) : nullptr;
    // Owned here, not by a parent: the window lives for exactly this run.
    auto window = std::make_unique<DialogWindow>(*this, *t, parent);
    m_hWnd = HandleOf(window.get());

    if (OnInitDialog()) {
        if (QWidget* first = window->FirstTabStop()) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
    // EndDialog may already have been called while initialising; then the dialog never shows.
    const int result = window->m_ending ? window->result() : window->exec();
    window.reset();
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (DialogWindow* window = DialogWindowOf(this)) {
        window->m_ending = true;
        window->setResult(nResult);
        window->done(nResult);
    }
}

void CDialog::SetDefID(UINT nID) {
    if (DialogWindow* window = DialogWindowOf(this)) {
        window->m_nDefID = nID;
        window->UpdateDefaultButtonLook();
    }
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
