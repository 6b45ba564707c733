// The window core: CWnd, a window or control the program holds by handle, and CEdit.
#pragma once

#include "afxmsg.h"
#include "afxstr.h"

class CDataExchange;

// A window or control. m_hWnd is set while the object is attached to a live window.
class CWnd : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    void GetWindowTextW(CString& rString) const;
    // Replaces the text. An edit then shows the start of it, with the caret before the first
    // character, however long it is.
    void SetWindowTextW(LPCTSTR lpszString);
    // Sets the window's large (TRUE) or small (FALSE) icon; returns the one it had.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // Centres the window over another one, or over the desktop's work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    static CWnd* GetDesktopWindow();
    // Shows the text as the window's tooltip and gives it to screen readers as the window's
    // description, read after its name and value. A tooltip that is showing changes with it.
    void SetToolTipText(LPCTSTR lpszText);
    // Gives the window the keyboard focus; returns the window that had it, or null.
    CWnd* SetFocus();

protected:
    // Called by UpdateData to bind controls to members and move data between them.
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
};

// What an edit holds at most, typed, pasted or set; a paste is cut at it.
inline constexpr int kEditTextLimit = 32767;

class CEdit : public CWnd {
public:
    CEdit() = default;
    ~CEdit() override = default;
};

// Static text: a label, or a line the dialog writes to. Screen readers read its text as its name.
class CStatic : public CWnd {
public:
    CStatic() = default;
    ~CStatic() override = default;
};
