// The Windows side of windows and controls: text, icons, placement, focus, tooltips, and what
// screen readers are told.
// <windows.h> comes first: the headers after it build on its types.
#include "w32text.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include "w32bridge.h"

namespace afx::w32 {

namespace {

constexpr wchar_t kToolTipProperty[] = L"afxToolTip";
// Where the accessible name and description the program set are kept for reading back.
constexpr wchar_t kNameProperty[] = L"afxAccName";
constexpr wchar_t kDescriptionProperty[] = L"afxAccDescription";
// A static's own font, made where the dialog's font lacks a character of its text.
constexpr wchar_t kFallbackFontProperty[] = L"afxFallbackFont";
// An edit's italic font, made from its own upright one, which is kept to go back to.
constexpr wchar_t kItalicFontProperty[] = L"afxItalicFont";
constexpr wchar_t kUprightFontProperty[] = L"afxUprightFont";

// The accessibility property services: made once, on first use, and released at the end.
IAccPropServices* accPropServices = nullptr;

IAccPropServices* AccPropServices() {
    if (accPropServices == nullptr) {
        void* services = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &services))) {
            accPropServices = static_cast<IAccPropServices*>(services);
        }
    }
    return accPropServices;
}

void SetAccessibleProperty(Handle control, const MSAAPROPID& property, std::u16string_view text) {
    if (IAccPropServices* services = AccPropServices()) {
        services->SetHwndPropStr(ToHwnd(control), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 property, ToWide(text).c_str());
    }
}

void KeepText(Handle control, const wchar_t* property, std::u16string_view text) {
    auto* kept = static_cast<std::wstring*>(GetPropW(ToHwnd(control), property));
    if (kept == nullptr) {
        kept = new std::wstring;
        SetPropW(ToHwnd(control), property, kept);
    }
    *kept = ToWide(text);
}

HWND DialogOf(Handle control) {
    return GetAncestor(ToHwnd(control), GA_ROOT);
}

// The dialog's one tooltip window, made on first use; it is owned by the dialog, so it goes
// with it.
HWND ToolTipOf(HWND dialog) {
    auto tip = static_cast<HWND>(GetPropW(dialog, kToolTipProperty));
    if (tip == nullptr) {
        tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
        if (tip == nullptr) {
            return nullptr;
        }
        // A readout may be long; it wraps rather than run off the screen.
        SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 400);
        SetPropW(dialog, kToolTipProperty, tip);
    }
    return tip;
}

}  // namespace

void StopWindowSystem() {
    if (accPropServices != nullptr) {
        accPropServices->Release();
        accPropServices = nullptr;
    }
    CoUninitialize();
}

std::u16string WindowText(Handle window) {
    const int length = GetWindowTextLengthW(ToHwnd(window));
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int got = GetWindowTextW(ToHwnd(window), text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return ToU16(text);
}

namespace {

// Whether the font has a glyph for every character of the text that is drawn (line breaks and
// other controls are not).
bool DrawsAll(HFONT font, const std::wstring& text) {
    std::wstring drawn;
    std::copy_if(text.begin(), text.end(), std::back_inserter(drawn),
                 [](wchar_t c) { return c >= L' '; });
    if (drawn.empty()) {
        return true;
    }
    std::vector<WORD> glyphs(drawn.size());
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    const DWORD got = GetGlyphIndicesW(dc, drawn.c_str(), static_cast<int>(drawn.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return got != GDI_ERROR &&
           std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

// A static draws its text with GDI alone, which, unlike an edit, takes no character from another
// font: where the dialog's font lacks one (Wine's Tahoma has no Ω), the static is given the first
// of the desktop's interface fonts, at the same size, that has them all.
void KeepTextDrawable(HWND control, const std::wstring& text) {
    auto* fallback = static_cast<HFONT>(GetPropW(control, kFallbackFontProperty));
    HWND dialog = GetParent(control);
    auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (dialogFont == nullptr || DrawsAll(fallback ? fallback : dialogFont, text)) {
        return;
    }
    LOGFONTW face{};
    GetObjectW(dialogFont, sizeof(face), &face);
    for (const wchar_t* name : {L"Segoe UI", L"Microsoft Sans Serif", L"MS Sans Serif", L"Arial"}) {
        lstrcpynW(face.lfFaceName, name, LF_FACESIZE);
        HFONT font = CreateFontIndirectW(&face);
        if (font != nullptr && DrawsAll(font, text)) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            SetPropW(control, kFallbackFontProperty, font);
            if (fallback != nullptr) {
                DeleteObject(fallback);
            }
            return;
        }
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

}  // namespace

void SetText(Handle window, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    if (Kind(window) == 1) {
        KeepTextDrawable(ToHwnd(window), wide);
    }
    SetWindowTextW(ToHwnd(window), wide.c_str());
}

void SetItalic(Handle edit, bool italic) {
    HWND hwnd = ToHwnd(edit);
    auto* slanted = static_cast<HFONT>(GetPropW(hwnd, kItalicFontProperty));
    const auto current = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    if (italic == (slanted != nullptr && current == slanted)) {
        return;
    }
    if (!italic) {
        SendMessageW(hwnd, WM_SETFONT,
                     reinterpret_cast<WPARAM>(GetPropW(hwnd, kUprightFontProperty)), TRUE);
        return;
    }
    if (slanted == nullptr) {
        LOGFONTW face{};
        GetObjectW(current, sizeof(face), &face);
        face.lfItalic = TRUE;
        slanted = CreateFontIndirectW(&face);
        if (slanted == nullptr) {
            return;
        }
        SetPropW(hwnd, kItalicFontProperty, slanted);
        SetPropW(hwnd, kUprightFontProperty, current);
    }
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(slanted), TRUE);
}

void LimitText(Handle edit, int limit) {
    SendMessageW(ToHwnd(edit), EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
}

void CaretToStart(Handle edit) {
    SendMessageW(ToHwnd(edit), EM_SETSEL, 0, 0);
    SendMessageW(ToHwnd(edit), EM_SCROLLCARET, 0, 0);
}

Handle CreateIconFromPixels(int width, int height, std::span<const std::uint32_t> argb) {
    if (width <= 0 || height <= 0 ||
        argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return nullptr;
    }
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = width;
    header.bV5Height = -height;  // top row first, as the image is
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                     &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    // The alpha channel decides; the mask only has to exist.
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    HICON icon = nullptr;
    if (color != nullptr && mask != nullptr && bits != nullptr) {
        CopyMemory(bits, argb.data(), argb.size_bytes());
        ICONINFO info{TRUE, 0, 0, mask, color};
        icon = CreateIconIndirect(&info);
    }
    if (color != nullptr) {
        DeleteObject(color);
    }
    if (mask != nullptr) {
        DeleteObject(mask);
    }
    return icon;
}

void DestroyIcon(Handle icon) {
    ::DestroyIcon(static_cast<HICON>(icon));
}

Handle SetIcon(Handle window, Handle icon, bool big) {
    return reinterpret_cast<Handle>(SendMessageW(
        ToHwnd(window), WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

Rect WindowRect(Handle window) {
    RECT r{};
    GetWindowRect(ToHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

Rect WorkArea(Handle window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(ToHwnd(window), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = monitor.rcWork;
    return {r.left, r.top, r.right, r.bottom};
}

void MoveWindow(Handle window, int x, int y) {
    SetWindowPos(ToHwnd(window), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect ClientRect(Handle window) {
    RECT r{};
    GetClientRect(ToHwnd(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

void SetClientSize(Handle window, int width, int height) {
    HWND hwnd = ToHwnd(window);
    RECT r{0, 0, width, height};
    AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)),
                             GetDpiForWindow(hwnd));
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetControlRect(Handle control, const Rect& box) {
    HWND hwnd = ToHwnd(control);
    SetWindowPos(hwnd, nullptr, box[0], box[1], box[2] - box[0], box[3] - box[1],
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A static's wrapped text is laid out afresh for its new width.
    InvalidateRect(hwnd, nullptr, TRUE);
}

std::array<int, 2> BaseUnits(Handle dialog) {
    RECT r{0, 0, 4, 8};
    MapDialogRect(ToHwnd(dialog), &r);
    return {r.right, r.bottom};
}

int WidthToShow(Handle edit, std::u16string_view text) {
    HWND hwnd = ToHwnd(edit);
    const std::wstring wide = ToWide(text);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    // The box round the edit's formatting rectangle, where the text is drawn, and the caret.
    RECT window{};
    RECT format{};
    GetWindowRect(hwnd, &window);
    SendMessageW(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int around = (window.right - window.left) - (format.right - format.left);
    constexpr int kCaret = 1;
    return size.cx + around + kCaret;
}

Handle Owner(Handle window) {
    HWND hwnd = ToHwnd(window);
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd)
                                                           : GetWindow(hwnd, GW_OWNER);
}

void Invalidate(Handle window) {
    InvalidateRect(ToHwnd(window), nullptr, TRUE);
}

Handle SetFocus(Handle window) {
    HWND hwnd = ToHwnd(window);
    HWND parent = GetParent(hwnd);
    wchar_t className[8] = {};
    // Inside a dialog the dialog manager moves the focus, so the default button follows it.
    if (parent != nullptr && GetClassNameW(parent, className, 8) > 0 &&
        lstrcmpW(className, L"#32770") == 0) {
        HWND had = GetFocus();
        SendMessageW(parent, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hwnd), TRUE);
        return had;
    }
    return ::SetFocus(hwnd);
}

Handle Focus() {
    return GetFocus();
}

void SetToolTip(Handle control, std::u16string_view text) {
    HWND dialog = DialogOf(control);
    HWND tip = ToolTipOf(dialog);
    if (tip == nullptr) {
        return;
    }
    std::wstring wide = ToWide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    const bool known = SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = wide.data();
    // Updating the text redraws a tip that is showing, so a readout never lags its field.
    SendMessageW(tip, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
}

void SetAccessibleName(Handle control, std::u16string_view name) {
    SetAccessibleProperty(control, PROPID_ACC_NAME, name);
    KeepText(control, kNameProperty, name);
}

void SetAccessibleDescription(Handle control, std::u16string_view description) {
    SetAccessibleProperty(control, PROPID_ACC_DESCRIPTION, description);
    KeepText(control, kDescriptionProperty, description);
}

void ForgetWindow(Handle window) {
    if (accPropServices != nullptr) {
        const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        accPropServices->ClearHwndProps(ToHwnd(window), static_cast<DWORD>(OBJID_CLIENT),
                                        CHILDID_SELF, properties, 2);
    }
    RemovePropW(ToHwnd(window), kToolTipProperty);
    // An edit in italic goes back to its upright font before the italic one goes.
    SetItalic(window, false);
    for (const wchar_t* property : {kFallbackFontProperty, kItalicFontProperty}) {
        if (HANDLE font = RemovePropW(ToHwnd(window), property)) {
            DeleteObject(font);
        }
    }
    // The upright font is the dialog's, which goes with it.
    RemovePropW(ToHwnd(window), kUprightFontProperty);
    for (const wchar_t* property : {kNameProperty, kDescriptionProperty}) {
        delete static_cast<std::wstring*>(RemovePropW(ToHwnd(window), property));
    }
}

bool ShowsAccessibleProperties() {
    // A name set on a window of its own, read back as a screen reader would read it.
    HWND probe = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) {
        return false;
    }
    SetAccessibleProperty(probe, PROPID_ACC_NAME, u"probe");
    bool shows = false;
    IAccessible* accessible = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(probe, static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible,
                                             reinterpret_cast<void**>(&accessible)))) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        shows = SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr &&
                std::wstring_view(name, SysStringLen(name)) == L"probe";
        SysFreeString(name);
        accessible->Release();
    }
    ForgetWindow(probe);
    DestroyWindow(probe);
    return shows;
}

char16_t DecimalMark() {
    wchar_t mark[8] = {};
    return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8) == 2
               ? static_cast<char16_t>(mark[0])
               : u'.';
}

std::vector<std::u16string> UserLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    // One name after another, each ended by a null, and the list by another.
    std::vector<std::u16string> languages;
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = std::min(names.find(L'\0', start), names.size());
        languages.emplace_back(names.begin() + static_cast<std::ptrdiff_t>(start),
                               names.begin() + static_cast<std::ptrdiff_t>(end));
        start = end + 1;
    }
    return languages;
}

bool WriteStandardOutput(std::u16string_view text) {
    // A window program has no console of its own: its output goes where it was sent (a pipe or
    // a file), or else to the console of the program that started it, if any.
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    bool console = false;
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
            return false;
        }
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
        console = true;
    } else {
        DWORD mode = 0;
        console = GetConsoleMode(out, &mode) != FALSE;
    }
    if (out == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const std::wstring wide = ToWide(text);
    if (console) {
        // A console shows UTF-16 as it is, whatever its code page.
        return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written,
                             nullptr) != FALSE &&
               written == wide.size();
    } else {
        const int length = static_cast<int>(wide.size());
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
        return WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) !=
                   FALSE &&
               written == utf8.size();
    }
}

}  // namespace afx::w32
