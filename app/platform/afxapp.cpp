// The application core's shared part: the one application object and its map from window
// handles to the CWnd objects attached to them.
#include "afxapp.h"

namespace {

CWinApp* currentApp = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

void CWinApp::AddToMap(HWND hWnd, CWnd* pWnd) {
    m_mapHWND[hWnd] = pWnd;
}

void CWinApp::RemoveFromMap(HWND hWnd, const CWnd* pWnd) {
    if (auto found = m_mapHWND.find(hWnd); found != m_mapHWND.end() && found->second == pWnd) {
        m_mapHWND.erase(found);
    }
}

CWnd* CWinApp::GetCWndFromMap(HWND hWnd) const {
    const auto found = m_mapHWND.find(hWnd);
    return found != m_mapHWND.end() ? found->second : nullptr;
}

CWinApp* AfxGetApp() {
    return currentApp;
}
