// The window core: CWnd, a window or control the program holds by handle, CEdit and CStatic.
#pragma once

#include <optional>
#include <string>

#include "afxdraw.h"
#include "afxmsg.h"
#include "afxstr.h"

class CDataExchange;

// The colours a control is drawn in, each one of the desktop's system colours (COLOR_...), so
// that a high-contrast theme draws it in its own; and whether its text is set in italic, a look
// that tells one text from another by more than colour.
struct CtlColors {
    int nTextColor;
    int nBkColor;
    bool bItalic = false;
};

// A window or control. m_hWnd is set while the object is attached to a live window.
class CWnd : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    void GetWindowTextW(CString& rString) const;
    // Replaces the text. An edit keeps at most its limit of it and then shows its start, with
    // the caret before the first character, however long it is.
    void SetWindowTextW(LPCTSTR lpszString);
    // The same for the child control with this template id, which must exist. A static that
    // labels an edit gives the edit its new name too.
    void SetDlgItemTextW(int nID, LPCTSTR lpszString);
    // Sets the window's large (TRUE) or small (FALSE) icon; returns the one it had. Of an icon
    // group the application loaded, the large icon is its image from 32 pixels up and the small
    // one its image below.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // Centres the window over another one, over its owner when none is given, or over the
    // desktop's work area; the whole window stays on that work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    static CWnd* GetDesktopWindow();
    // Shows the text as the window's tooltip and gives it to screen readers as the window's
    // description, read after its name and value. A tooltip that is showing changes with it.
    void SetToolTipText(LPCTSTR lpszText);
    // Gives the window the keyboard focus; returns the window that had it, or null.
    CWnd* SetFocus();
    // Has the window drawn again soon; its parent's OnCtlColor is asked its colours first.
    void Invalidate(BOOL bErase = TRUE);

    // Called for each control of this window before it is drawn: the colours to draw it in, and
    // whether in italic. The default is the desktop's own for that kind of control (CTLCOLOR_EDIT
    // or CTLCOLOR_STATIC), upright.
    virtual CtlColors OnCtlColor(CWnd* pWnd, UINT nCtlColor);
    // Called to draw one of this window's owner-drawn controls (SS_OWNERDRAW), and to ask how
    // tall its drawing is at a width. The defaults draw nothing and need no height.
    virtual void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);
    virtual void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct);

protected:
    // Called by UpdateData to bind controls to members and move data between them.
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

private:
    friend void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

    // The tooltip last given, so that an unchanged one is not news to screen readers.
    std::optional<std::u16string> m_toolTip;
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
