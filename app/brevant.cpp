#include "brevant.h"

#include "brevantDlg.h"

BEGIN_MESSAGE_MAP(CBrevantApp, CWinApp)
END_MESSAGE_MAP()

// The one application object. It is built during static initialisation, before WinMain runs.
CBrevantApp theApp;

CBrevantApp::CBrevantApp() : CWinApp(nullptr) {}

CBrevantApp::~CBrevantApp() = default;

BOOL CBrevantApp::InitInstance() {
    CBrevantDlg dlg(nullptr);
    m_pMainWnd = &dlg;
    // OK and Cancel end the program alike, so the result is not looked at.
    dlg.DoModal();
    // The dialog is gone once this returns; nothing may reach it through the main window.
    m_pMainWnd = nullptr;
    // FALSE ends the program at once, without a message loop of its own.
    return FALSE;
}

// Called by the process entry after static initialisation; the command line is not read.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
