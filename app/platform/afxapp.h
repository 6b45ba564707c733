// The application core: CWinApp, the one object that stands for the running program, its command
// line, and the start of the program through AfxWinMain.
#pragma once

#include <map>
#include <string_view>

#include "afxmsg.h"
#include "afxwnd.h"
#include "solver/decimal_mark.h"

// Reads a command line one argument at a time, for CWinApp::ParseCommandLine.
class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    // Called for each argument in turn. An argument starting with '-' or '/' is a flag, and comes
    // without that first character ("--help" as "-help"); bLast is set for the last one.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);
};

// The application. Exactly one exists while the program runs.
class CWinApp : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Called by AfxWinMain before the window system starts, for what needs no window; FALSE
    // ends the program at once, with the status m_nExitCode holds then.
    virtual BOOL InitApplication();
    // Called by AfxWinMain once the window system is up; FALSE ends the program at once,
    // without a message loop.
    virtual BOOL InitInstance();

    // Splits the command line as Windows splits one, and hands each argument to rCmdInfo.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);

    // Loads icon group nIDResource, with all of its image sizes; the application keeps it.
    HICON LoadIconW(UINT nIDResource) const;

    // The CWnd attached to each window the program holds, so that a handle the window system
    // hands over finds its object. Data exchange adds to it; a CWnd leaves it as it goes.
    void AddToMap(HWND hWnd, CWnd* pWnd);
    void RemoveFromMap(HWND hWnd, const CWnd* pWnd);
    CWnd* GetCWndFromMap(HWND hWnd) const;

    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    // The status the program ends with when InitApplication returns FALSE.
    int m_nExitCode = 0;
    // What AfxWinMain was given: the module, the arguments without the program's name, and how
    // the window is to show first.
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 0;

private:
    std::map<HWND, CWnd*> m_mapHWND;
};

CWinApp* AfxGetApp();

// Runs the application's InitApplication, starts the window system, runs InitInstance and, if
// that returns TRUE, the message loop. The result is the process's exit status. Where the window
// system cannot start, the program says why and ends with status 1.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// The program's entry, defined by the program. The layer calls it after static initialisation,
// with the command line as UTF-16 text.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// The decimal mark of the user's number settings: the comma where they say a comma, the point for
// anything else.
DecimalMark AfxGetDecimalMark();

// The language of the program's texts: of the user's languages, in the order the platform
// gives them, the first that the program's catalogues serve, as po/LINGUAS names it ("de",
// "pt_BR"), or "en". Asked afresh each time.
std::string_view AfxGetLanguage();

// Writes the text to the standard output the program was started with: a terminal, a pipe or a
// file, and on Windows the console of the program that started it. FALSE when not all of it
// was written (a full disk, a closed pipe, nowhere to write).
BOOL AfxWriteStdout(LPCTSTR lpszText);
// Writes the text to the standard error the program was started with, as UTF-8.
void AfxWriteStderr(LPCTSTR lpszText);
