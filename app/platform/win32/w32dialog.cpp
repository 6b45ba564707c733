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

// One dialog's run: whom it reports to, and its template's size in dialog units, the smallest a
// resizable one takes.
struct DialogRun {
    DialogEvents* events;
    int cx;
    int cy;
};

// The template's size, in dialog units, mapped to the frame at the dialog's scale now.
POINT SmallestFrame(HWND hwnd, const DialogRun& run) {
    RECT r{0, 0, run.cx, run.cy};
    MapDialogRect(hwnd, &r);
    AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)),
                             GetDpiForWindow(hwnd));
    return {r.right - r.left, r.bottom - r.top};
}

constexpr UINT_PTR kEditUndoId = 1;

// A dialog's edit: the platform's Undo in it, Ctrl+Z or its menu's, is the dialog's first, and
// its menu offers Undo where the dialog has something to undo, though the edit has no typing to.
LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR data) {
    auto* events = reinterpret_cast<DialogEvents*>(data);
    switch (message) {
        case WM_CHAR:
            if (wParam == 0x1A && events->Undo()) {  // Ctrl+Z
                return 0;
            }
            break;
        case WM_UNDO:
        case EM_UNDO:
            if (events->Undo()) {
                return TRUE;
            }
            break;
        case WM_INITMENUPOPUP: {
            const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            if (events->CanUndo()) {
                EnableMenuItem(reinterpret_cast<HMENU>(wParam), WM_UNDO, MF_BYCOMMAND | MF_ENABLED);
            }
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, EditProc, kEditUndoId);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// What the dialog's own controls do beyond Windows' own: statics that scroll, and edits whose
// Undo is the dialog's first.
void ExtendControls(HWND hwnd, DialogEvents* events) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (Kind(child) == 1 && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VSCROLL)) {
            MakeScrolling(child);
        } else if (Kind(child) == 2) {
            SetWindowSubclass(child, EditProc, kEditUndoId, reinterpret_cast<DWORD_PTR>(events));
        }
    }
}

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    DialogEvents* events = run ? run->events : nullptr;
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
            ExtendControls(hwnd, reinterpret_cast<DialogRun*>(lParam)->events);
            // The focused button shows its focus ring whether or not a key was pressed yet:
            // without it, it looks just like the default button.
            SendMessageW(hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return reinterpret_cast<DialogRun*>(lParam)->events->InitDialog(hwnd) ? TRUE : FALSE;
        case WM_GETMINMAXINFO:
            // Asked before WM_INITDIALOG too, when the template's size is still to come.
            if (run != nullptr && (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME)) {
                reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = SmallestFrame(hwnd, *run);
                return TRUE;
            }
            return FALSE;
        case WM_SIZE:
            if (events != nullptr && wParam != SIZE_MINIMIZED) {
                events->Resized();
            }
            return FALSE;
        case WM_NOTIFY: {
            // A tooltip opens where the layer places it, not under the pointer, where it would
            // cover the field below.
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (events == nullptr || header->code != TTN_SHOW) {
                return FALSE;
            }
            RECT tip{};
            GetWindowRect(header->hwndFrom, &tip);
            const std::array<int, 2> at =
                events->ToolTipAt(reinterpret_cast<Handle>(header->idFrom), tip.right - tip.left,
                                  tip.bottom - tip.top);
            SetWindowPos(header->hwndFrom, nullptr, at[0], at[1], 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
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
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (events == nullptr || item->CtlType != ODT_STATIC) {
                return FALSE;
            }
            DrawOwnerDrawn(item->hwndItem, item->hDC, *events);
            return TRUE;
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
    const auto* header = reinterpret_cast<const DLGTEMPLATE*>(aligned.data());
    DialogRun run{&events, words.size() >= 9 ? header->cx : 0, words.size() >= 9 ? header->cy : 0};
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<LPCDLGTEMPLATEW>(aligned.data()),
                                   ToHwnd(parent), DialogProc, reinterpret_cast<LPARAM>(&run));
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
