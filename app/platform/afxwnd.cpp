// The window core's shared part: a CWnd's attachment to its window through the application's
// handle map, and what each operation means whatever the back end: the edit's limit and caret on
// a program write, a label's text as its edit's name, the icon group's sizes, the centring target,
// tooltips as descriptions, the focus handed back, and the colours a control is drawn in.
#include "afxwnd.h"

#include <algorithm>
#include <string_view>

#include "afxapp.h"
#include "afxpriv.h"
#include "backend.h"

using namespace afx;

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

std::u16string_view TextOf(LPCTSTR text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

CWnd* AttachedTo(HWND hWnd) {
    CWinApp* app = AfxGetApp();
    return hWnd && app ? app->GetCWndFromMap(hWnd) : nullptr;
}

// The desktop's own colours for each kind of control: edits on the window colour, statics on
// the dialog's face.
CtlColors DesktopColors(UINT nCtlColor) {
    return {COLOR_WINDOWTEXT, nCtlColor == CTLCOLOR_EDIT ? COLOR_WINDOW : COLOR_BTNFACE};
}

void SetTextOf(HWND hWnd, std::u16string_view text) {
    if (backend::KindOf(hWnd) != backend::ControlKind::kEdit) {
        backend::SetText(hWnd, text);
        // An edit is named after its label, whatever the label says now.
        if (const HWND edit = EditLabelledBy(hWnd)) {
            backend::SetAccessibleName(edit, WithoutMnemonic(text));
        }
        return;
    }
    // The edit's limit holds for the program's text too, not only for typing.
    backend::SetText(hWnd, text.substr(0, kEditTextLimit));
    // A long number must show from its start, not read as a short, wrong tail.
    backend::CaretToStart(hWnd);
}

}  // namespace

CWnd::~CWnd() {
    if (m_hWnd != nullptr) {
        if (CWinApp* app = AfxGetApp()) {
            app->RemoveFromMap(m_hWnd, this);
        }
    }
}

CWnd* CWnd::GetDesktopWindow() {
    static CWnd desktop;
    return &desktop;
}

void CWnd::GetWindowTextW(CString& rString) const {
    rString = m_hWnd ? backend::Text(m_hWnd) : std::u16string();
}

void CWnd::SetWindowTextW(LPCTSTR lpszString) {
    if (m_hWnd != nullptr) {
        SetTextOf(m_hWnd, TextOf(lpszString));
    }
}

void CWnd::SetDlgItemTextW(int nID, LPCTSTR lpszString) {
    const HWND control = m_hWnd ? DialogItem(m_hWnd, nID) : nullptr;
    if (control == nullptr) {
        FatalProgrammingError("SetDlgItemTextW: the window has no control with id", nID);
    }
    SetTextOf(control, TextOf(lpszString));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    const HICON previous =
        backend::SetIcon(m_hWnd, bBigIcon ? hIcon : SmallIconOf(hIcon), bBigIcon != FALSE);
    return IconGroupOf(previous);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (m_hWnd == nullptr) {
        return;
    }
    // Over the window given, or else over the owner; the desktop means its work area.
    HWND over = nullptr;
    if (pAlternateOwner == nullptr) {
        over = backend::Owner(m_hWnd);
    } else if (pAlternateOwner != GetDesktopWindow()) {
        over = pAlternateOwner->m_hWnd;
    }
    const RECT frame = backend::WindowRect(m_hWnd);
    const RECT area = backend::WorkArea(over ? over : m_hWnd);
    const RECT target = over ? backend::WindowRect(over) : area;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Rounded down, as the desktop has always centred: of two middles, the upper left one.
    int x = target.left + (target.right - target.left - width) / 2;
    int y = target.top + (target.bottom - target.top - height) / 2;
    // Keep the whole window on the work area, as centring always has.
    x = std::clamp(x, area.left, std::max(area.left, area.right - width));
    y = std::clamp(y, area.top, std::max(area.top, area.bottom - height));
    backend::MoveWindow(m_hWnd, x, y);
}

void CWnd::SetToolTipText(LPCTSTR lpszText) {
    if (m_hWnd == nullptr) {
        return;
    }
    const std::u16string_view text = TextOf(lpszText);
    // Screen readers are told of every new description; an unchanged one is no news.
    if (m_toolTip == text) {
        return;
    }
    m_toolTip = std::u16string(text);
    backend::SetToolTip(m_hWnd, text);
    backend::SetAccessibleDescription(m_hWnd, text);
}

CWnd* CWnd::SetFocus() {
    return AttachedTo(m_hWnd ? backend::SetFocus(m_hWnd) : backend::Focus());
}

void CWnd::Invalidate(BOOL) {
    if (m_hWnd != nullptr) {
        backend::Invalidate(m_hWnd);
    }
}

CtlColors CWnd::OnCtlColor(CWnd*, UINT nCtlColor) {
    return DesktopColors(nCtlColor);
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) {}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) {}

// Data exchange belongs to dialogs, whose templates make the controls it binds.
void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

namespace afx {

void DetachWindow(HWND hWnd) {
    CWinApp* app = AfxGetApp();
    if (CWnd* wnd = AttachedTo(hWnd)) {
        app->RemoveFromMap(hWnd, wnd);
        wnd->m_hWnd = nullptr;
    }
}

void DrawItem(CDialog& dialog, HWND control, CDC& dc) {
    const RECT client = backend::ClientRect(control);
    const int id = backend::ControlId(control);
    DRAWITEMSTRUCT item{ODT_STATIC, static_cast<UINT>(id), control, &dc, client};
    dialog.OnDrawItem(id, &item);
}

int MeasureItem(CDialog& dialog, HWND control, int width) {
    const std::unique_ptr<CDC> dc = backend::MeasuringContext(control);
    const int id = backend::ControlId(control);
    MEASUREITEMSTRUCT item{ODT_STATIC, static_cast<UINT>(id), static_cast<UINT>(std::max(width, 0)),
                           0, dc.get()};
    dialog.OnMeasureItem(id, &item);
    return static_cast<int>(item.itemHeight);
}

POINT ToolTipPosition(HWND control, int width, int height) {
    constexpr int kGap = 4;
    const RECT box = backend::WindowRect(control);
    const RECT area = backend::WorkArea(control);
    int x = box.right + kGap;
    if (x + width > area.right && box.left - kGap - width >= area.left) {
        x = box.left - kGap - width;
    }
    x = std::clamp(x, area.left, std::max(area.left, area.right - width));
    const int y = std::clamp(box.top, area.top, std::max(area.top, area.bottom - height));
    return {x, y};
}

CtlColors ControlColors(CDialog& dialog, HWND control) {
    const UINT type =
        backend::KindOf(control) == backend::ControlKind::kEdit ? CTLCOLOR_EDIT : CTLCOLOR_STATIC;
    // A control the program holds no object for is drawn as the desktop draws it.
    CWnd* wnd = AttachedTo(control);
    return wnd ? dialog.OnCtlColor(wnd, type) : DesktopColors(type);
}

}  // namespace afx
