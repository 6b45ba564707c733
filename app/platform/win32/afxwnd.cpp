// The window core over Win32: text, icons, placement, tooltips and focus of a window or control.
#include <string_view>

#include "afxapp.h"
#include "afxw32.h"
#include "afxwnd.h"

namespace {

std::u16string_view TextOf(LPCTSTR text) {
    return text ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace

void CWnd::GetWindowTextW(CString& rString) const {
    rString = m_hWnd ? afx::w32::WindowText(m_hWnd) : std::u16string();
}

void CWnd::SetWindowTextW(LPCTSTR lpszString) {
    if (m_hWnd == nullptr) {
        return;
    }
    std::u16string_view text = TextOf(lpszString);
    if (afx::w32::IsEdit(m_hWnd)) {
        // The edit's limit holds for the program's text too, not only for typing.
        text = text.substr(0, kEditTextLimit);
        afx::w32::SetText(m_hWnd, text);
        // A long number must show from its start, not read as a short, wrong tail.
        afx::w32::CaretToStart(m_hWnd);
        return;
    }
    afx::w32::SetText(m_hWnd, text);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    // An icon group loaded by the application has an image for each size; the desktop takes one
    // for each slot.
    const HICON image = bBigIcon ? hIcon : afx::SmallIconOf(hIcon);
    return static_cast<HICON>(afx::w32::SetIcon(m_hWnd, image, bBigIcon != FALSE));
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (m_hWnd == nullptr) {
        return;
    }
    // Over the window given, or else over the owner; the desktop means its work area.
    HWND over = nullptr;
    if (pAlternateOwner == nullptr) {
        over = static_cast<HWND>(afx::w32::Owner(m_hWnd));
    } else if (pAlternateOwner != GetDesktopWindow()) {
        over = pAlternateOwner->m_hWnd;
    }
    afx::w32::CenterWindow(m_hWnd, over);
}

void CWnd::SetToolTipText(LPCTSTR lpszText) {
    if (m_hWnd == nullptr) {
        return;
    }
    afx::w32::SetToolTip(m_hWnd, TextOf(lpszText));
    afx::w32::SetAccessibleDescription(m_hWnd, TextOf(lpszText));
}

CWnd* CWnd::SetFocus() {
    const HWND had = static_cast<HWND>(m_hWnd ? afx::w32::SetFocus(m_hWnd) : afx::w32::Focus());
    CWinApp* app = AfxGetApp();
    return had && app ? app->GetCWndFromMap(had) : nullptr;
}
