// Our class library: the application, window, dialog, edit and string classes the calculator is
// written against, with message maps and data exchange. Nothing of a window system shows here:
// windows, icons and module instances are opaque handles, and backend.h is all a back end is
// asked for. This is the one header the program includes; each concern has a header behind it.
#pragma once

#include "afxapp.h"    // CWinApp, the command line and AfxWinMain
#include "afxdlg.h"    // CDialog and data exchange
#include "afxdraw.h"   // owner-drawn controls: colours and the drawing context
#include "afxmsg.h"    // CCmdTarget and message maps
#include "afxstr.h"    // CString
#include "afxtypes.h"  // integers, text units, handles, command codes and system colours
#include "afxwnd.h"    // CWnd, CEdit and CStatic
