// The application object: it answers --help and --version, and otherwise runs the calculator
// dialog as the program's only window.
#pragma once

#include "platform/afxwin.h"

class CBrevantApp : public CWinApp {
public:
    CBrevantApp();
    ~CBrevantApp() override;

    // Called by AfxWinMain before the window system starts: answers --help and --version, which
    // need no display, and ends the program there.
    BOOL InitApplication() override;
    // Called by AfxWinMain once the window system is up: runs the dialog and ends the program.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
