// The window core's shared part: a CWnd's attachment to its window, through the application's
// handle map, and data exchange's entry point.
#include "afxwnd.h"

#include "afxapp.h"
#include "afxpriv.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    if (m_hWnd != nullptr) {
        if (CWinApp* app = AfxGetApp()) {
            app->RemoveFromMap(m_hWnd, this);
        }
    }
}

CWnd* CWnd::GetDesktopWindow() {
    static CWnd desktop;
    return &desktop;
}

// Data exchange belongs to dialogs, whose templates make the controls it binds.
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

namespace afx {

void DetachWindow(HWND hWnd) {
    CWinApp* app = AfxGetApp();
    if (CWnd* wnd = app ? app->GetCWndFromMap(hWnd) : nullptr) {
        app->RemoveFromMap(hWnd, wnd);
        wnd->m_hWnd = nullptr;
    }
}

}  // namespace afx
