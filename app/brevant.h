// The application object: it runs the calculator dialog as the program's only window.
#pragma once

#include "platform/afxwin.h"

class CBrevantApp : public CWinApp {
public:
    CBrevantApp();
    ~CBrevantApp() override;

    // Called by AfxWinMain once the window system is up: runs the dialog and ends the program.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
