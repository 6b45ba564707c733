// The Windows side of dialogs: the platform's own dialog manager runs the template, with its
// dialog units, tab order, Enter and Escape and the default button; this passes on what it
// reports, and starts and stops what dialogs need.
// <windows.h> comes first: the headers after it build on its types.
#include "w32text.h"

#include <array>

#include <commctrl.h>
#include <objbase.h>

#include "w32bridge.h"

namespace afx::w32 {

namespace {

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* events = reinterpret_cast<DialogEvents*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
            return reinterpret_cast<DialogEvents*>(lParam)->InitDialog(hwnd) ? TRUE : FALSE;
        case WM_COMMAND:
            // Notifications sent while the controls are made come before the dialog is ready.
            if (events != nullptr) {
                events->Command(LOWORD(wParam), HIWORD(wParam), lParam != 0);
            }
            return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            if (events == nullptr) {
                return FALSE;
            }
            // The colours are the desktop's own system colours, so that a high-contrast theme
            // draws every one of them in its own.
            const std::array<int, 2> colours = events->Colours(reinterpret_cast<HWND>(lParam));
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(colours[0]));
            SetBkColor(dc, GetSysColor(colours[1]));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(colours[1]));
        }
        case WM_CLOSE:
            if (events != nullptr) {
                events->Close();
            }
            return TRUE;  // never the platform's own answer, which would be Cancel
        case WM_DESTROY:
            if (events != nullptr) {
                events->Destroying(hwnd);
            }
            SetWindowLongPtrW(hwnd, DWLP_USER, 0);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

Start StartWindowSystem() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    if (!InitCommonControlsEx(&controls)) {
        return Start::kFailed;
    }
    // Where there is no desktop to show windows on (Wine with no X display, a service's
    // session), no window can be made at all; a hidden one shows whether one can.
    HWND probe = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) {
        return Start::kNoDisplay;
    }
    DestroyWindow(probe);
    // The accessibility property services are COM objects, used from this thread alone.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return SUCCEEDED(com) || com == RPC_E_CHANGED_MODE ? Start::kUp : Start::kFailed;
}

int RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

std::intptr_t RunDialog(std::span<const std::uint16_t> words, Handle parent, DialogEvents& events) {
    // The template must start on a DWORD boundary, as a resource's data does.
    std::vector<DWORD> aligned((words.size() + 1) / 2);
    CopyMemory(aligned.data(), words.data(), words.size_bytes());
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<LPCDLGTEMPLATEW>(aligned.data()),
                                   ToHwnd(parent), DialogProc, reinterpret_cast<LPARAM>(&events));
}

void EndDialog(Handle dialog, int result) {
    ::EndDialog(ToHwnd(dialog), result);
}

std::vector<Handle> Children(Handle window) {
    std::vector<Handle> children;
    for (HWND child = GetWindow(ToHwnd(window), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

namespace {

bool HasClass(Handle window, const wchar_t* name) {
    wchar_t className[32] = {};
    return GetClassNameW(ToHwnd(window), className, 32) > 0 &&
           CompareStringOrdinal(className, -1, name, -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

int Kind(Handle window) {
    if (HasClass(window, WC_STATICW)) {
        return 1;
    }
    if (HasClass(window, WC_EDITW)) {
        return 2;
    }
    return HasClass(window, WC_BUTTONW) ? 3 : 0;
}

int ControlId(Handle control) {
    return GetDlgCtrlID(ToHwnd(control));
}

void SetDefaultButton(Handle dialog, unsigned id) {
    SendMessageW(ToHwnd(dialog), DM_SETDEFID, id, 0);
}

}  // namespace afx::w32
