// The application core: CWinApp, the one object that stands for the running program, and the
// start of the program through AfxWinMain.
#pragma once

#include <map>

#include "afxmsg.h"
#include "afxwnd.h"

// The application. Exactly one exists while the program runs.
class CWinApp : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Called by AfxWinMain once the window system is up; FALSE ends the program at once,
    // without a message loop.
    virtual BOOL InitInstance();

    // Loads icon group nIDResource, with all of its image sizes; the application keeps it.
    HICON LoadIconW(UINT nIDResource) const;

    // The CWnd attached to each window the program holds, so that a handle the window system
    // hands over finds its object. Data exchange adds to it; a CWnd leaves it as it goes.
    void AddToMap(HWND hWnd, CWnd* pWnd);
    void RemoveFromMap(HWND hWnd, const CWnd* pWnd);
    CWnd* GetCWndFromMap(HWND hWnd) const;

    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

private:
    std::map<HWND, CWnd*> m_mapHWND;
};

CWinApp* AfxGetApp();

// Starts the window system, runs the application's InitInstance and, if that returns TRUE, its
// message loop. The result is the process's exit status.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// The program's entry, defined by the program. The layer calls it after static initialisation,
// with the command line as UTF-16 text.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
