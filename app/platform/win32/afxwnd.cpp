// Windows and controls over Win32: each operation handed to Windows' side of the bridge.
#include "afxapp.h"
#include "afxw32.h"

namespace afx::backend {

ControlKind KindOf(HWND window) {
    switch (w32::Kind(window)) {
        case 1:
            return ControlKind::kStatic;
        case 2:
            return ControlKind::kEdit;
        case 3:
            return ControlKind::kButton;
        default:
            return ControlKind::kWindow;
    }
}

int ControlId(HWND control) {
    return w32::ControlId(control);
}

std::u16string Text(HWND window) {
    return w32::WindowText(window);
}

void SetText(HWND window, std::u16string_view text) {
    w32::SetText(window, text);
}

void LimitText(HWND edit, int limit) {
    w32::LimitText(edit, limit);
}

void CaretToStart(HWND edit) {
    w32::CaretToStart(edit);
}

HWND SetFocus(HWND window) {
    return ToHwnd(w32::SetFocus(window));
}

HWND Focus() {
    return ToHwnd(w32::Focus());
}

void SetToolTip(HWND control, std::u16string_view text) {
    w32::SetToolTip(control, text);
}

void SetAccessibleName(HWND control, std::u16string_view name) {
    w32::SetAccessibleName(control, name);
}

void SetAccessibleDescription(HWND control, std::u16string_view description) {
    w32::SetAccessibleDescription(control, description);
}

// MSAA has no relation between a label and its field; the name says it all.
void SetLabel(HWND, HWND) {}

// Windows asks the colours each time it draws a control (WM_CTLCOLOR...); an edit's face is its
// font, which it takes before it draws.
void Invalidate(HWND control) {
    if (KindOf(control) == ControlKind::kEdit) {
        CWinApp* app = AfxGetApp();
        auto* dialog = app ? dynamic_cast<CDialog*>(app->GetCWndFromMap(Owner(control))) : nullptr;
        if (dialog != nullptr) {
            w32::SetItalic(control, ControlColors(*dialog, control).bItalic);
        }
    }
    w32::Invalidate(control);
}

RECT WindowRect(HWND window) {
    return ToRect(w32::WindowRect(window));
}

RECT WorkArea(HWND window) {
    return ToRect(w32::WorkArea(window));
}

void MoveWindow(HWND window, int x, int y) {
    w32::MoveWindow(window, x, y);
}

RECT ClientRect(HWND window) {
    return ToRect(w32::ClientRect(window));
}

void SetClientSize(HWND window, int width, int height) {
    w32::SetClientSize(window, width, height);
}

void SetControlRect(HWND control, RECT box) {
    w32::SetControlRect(control, {box.left, box.top, box.right, box.bottom});
}

DialogBaseUnits BaseUnits(HWND dialog) {
    const std::array<int, 2> units = w32::BaseUnits(dialog);
    return {units[0], units[1]};
}

int WidthToShow(HWND edit, std::u16string_view text) {
    return w32::WidthToShow(edit, text);
}

int HeightToShow(HWND control, std::u16string_view text, int width) {
    return w32::HeightToShow(control, text, width);
}

HWND Owner(HWND window) {
    return ToHwnd(w32::Owner(window));
}

HICON SetIcon(HWND window, HICON image, bool big) {
    return static_cast<HICON>(w32::SetIcon(window, image, big));
}

}  // namespace afx::backend
