// Our class library: the application, window, dialog, edit and string classes the calculator is
// written against, with message maps and data exchange. Implemented over Qt Widgets, but nothing
// of Qt shows here: windows, icons and module instances are opaque handles. This is the one
// header the program includes; each concern has a header of its own behind it.
#pragma once

#include "afxapp.h"    // CWinApp and AfxWinMain
#include "afxdlg.h"    // CDialog and data exchange
#include "afxmsg.h"    // CCmdTarget and message maps
#include "afxstr.h"    // CString
#include "afxtypes.h"  // integers, text units, handles and command codes
#include "afxwnd.h"    // CWnd and CEdit
