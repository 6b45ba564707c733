// Our class library: the application, window, dialog, edit and string classes the calculator is
// written against, with message maps and data exchange. Implemented over Qt Widgets, but nothing
// of Qt shows here: windows, icons and module instances are opaque handles.
#pragma once

#include <string>
#include <string_view>

#include "afxres.h"

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using INT_PTR = long;
using TCHAR = char16_t;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;

struct HWND__;
using HWND = HWND__*;
struct HICON__;
using HICON = HICON__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT BN_CLICKED = 0;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int SW_SHOWNORMAL = 1;

// Wide text of any length, UTF-16 code units as the window system hands them over, lone
// surrogates and embedded NULs included.
class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_str(text ? text : u"") {}
    CString(std::u16string text) : m_str(std::move(text)) {}

    operator LPCTSTR() const { return m_str.c_str(); }
    // The whole text, embedded NULs included, for code that reads it as a view.
    operator std::u16string_view() const { return m_str; }

private:
    std::u16string m_str;
};

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    AFX_PMSG pfn;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;  // null only for the root of the chain
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// BEGIN_MESSAGE_MAP specialises this for each class; it names the class and its base inside the
// entry table, and the class befriends it so that handlers may stay protected.
template <class T>
struct AfxMessageMapOf;

// Declares a class's message map: its table, and the accessor that finds it at run time.
#define DECLARE_MESSAGE_MAP()           \
    template <class>                    \
    friend struct ::AfxMessageMapOf;    \
                                        \
public:                                 \
    static const AFX_MSGMAP messageMap; \
                                        \
protected:                              \
    const AFX_MSGMAP* GetMessageMap() const override;

// Defines a class's message map; it stands at global scope, in the class's source file.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    template <>                                                                             \
    struct AfxMessageMapOf<theClass> {                                                      \
        using ThisClass = theClass;                                                         \
        static const AFX_MSGMAP_ENTRY entries[];                                            \
    };                                                                                      \
    constinit const AFX_MSGMAP theClass::messageMap = {&baseClass::messageMap,              \
                                                       AfxMessageMapOf<theClass>::entries}; \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                     \
        return &messageMap;                                                                 \
    }                                                                                       \
    const AFX_MSGMAP_ENTRY AfxMessageMapOf<theClass>::entries[] = {
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

#define END_MESSAGE_MAP() \
    { 0, 0, 0, nullptr }  \
    }                     \
    ;

// Anything that receives commands. Dispatch looks in the object's own map first, then in each
// base class's map in turn.
class CCmdTarget {
    template <class>
    friend struct ::AfxMessageMapOf;

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Called when a control reports a notification; returns FALSE when no map has a handler.
    BOOL OnCmdMsg(UINT nID, UINT nCode);

    static const AFX_MSGMAP messageMap;

protected:
    // Called by OnCmdMsg to find the most derived class's map.
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CDataExchange;

// A window or control. m_hWnd is set while the object is attached to a live window.
class CWnd : public CCmdTarget {
    DECLARE_MESSAGE_MAP()

public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    void GetWindowTextW(CString& rString) const;
    void SetWindowTextW(LPCTSTR lpszString);
    // Sets the window's large (TRUE) or small (FALSE) icon; returns the one it had.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // Centres the window over another one, or over the desktop's work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    static CWnd* GetDesktopWindow();

protected:
    // Called by UpdateData to bind controls to members and move data between them.
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
};

class CEdit : public CWnd {
public:
    CEdit() = default;
    ~CEdit() override = default;
};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Attaches the dialog's child control with this id to rControl. A missing id is a programming
// error: it stops the program with a message that names the id.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A dialog built from a template resource and run modally.
class CDialog : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window from the template, runs it until EndDialog, destroys it and returns the
    // result EndDialog was given.
    virtual INT_PTR DoModal();
    // Called once the window and its controls exist, before the dialog is shown. Returning TRUE
    // puts the focus on the first control in tab order.
    virtual BOOL OnInitDialog();
    void EndDialog(int nResult);

protected:
    // Called for the caption's OK button.
    virtual void OnOK();
    // Called for Escape.
    virtual void OnCancel();

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};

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

    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

// Starts the window system, runs the application's InitInstance and, if that returns TRUE, its
// message loop. The result is the process's exit status.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// The program's entry, defined by the program. The layer calls it after static initialisation,
// with the command line as UTF-16 text.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
