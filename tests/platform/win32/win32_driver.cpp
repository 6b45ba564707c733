// The test driver over Win32: messages posted to the dialog's controls go through the dialog
// manager as a user's keys and clicks do, and what the controls hold is read back with the
// platform's own calls, MSAA among them.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog_driver.h"

namespace {

// wchar_t and char16_t are both 16 bits wide on Windows, so the units are copied as they stand.
// The size is passed in, so a NUL inside the text does not cut it short.
std::u16string ToU16(const wchar_t* text, std::size_t size) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), size);
}

// GetWindowTextW also writes a terminating NUL, hence the extra unit, and returns the count
// without it. For "Volts" the buffer holds 6 units, the call returns 5, and 5 are kept.
std::u16string TextOf(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    return ToU16(text.data(), static_cast<std::size_t>(got));
}

// Input is mostly posted and then pumped, so by the time a method returns the dialog has handled
// it and the next read sees the result. Reads ask the windows directly. It must run on the
// dialog's own thread, since focus, key state and the message queue belong to a thread.
class Win32Driver final : public DialogDriver {
public:
    explicit Win32Driver(HWND dialog) : m_dialog(dialog) {}

    // The focus is looked up again for each character and the queue is drained in between, so a
    // character that moves the focus sends the next one to the new control.
    void Keys(std::u16string_view text) override {
        for (char16_t c : text) {
            PostMessageW(Focus(), WM_CHAR, c, 1);
            Pump();
        }
    }

    void Paste(std::u16string_view text) override {
        if (!OpenClipboard(m_dialog)) {
            ADD_FAILURE() << "the clipboard cannot be opened";
            return;
        }
        EmptyClipboard();
        // The clipboard takes movable memory, sized in bytes, and CF_UNICODETEXT ends at a NUL:
        // three characters need (3 + 1) * 2 = 8 bytes.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(text.begin(), text.end(), chars);
        chars[text.size()] = L'\0';
        GlobalUnlock(memory);
        // Once the clipboard accepts the block the system owns it, so it is not freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
        // Sent rather than posted, so the edit has taken the text when the call returns; the pump
        // then runs whatever that posted.
        SendMessageW(Focus(), WM_PASTE, 0, 0);
        Pump();
    }

    void Key(TestKey key) override {
        switch (key) {
            case TestKey::kTab:
                Press(VK_TAB);
                break;
            // A posted key message does not change the thread's key state, and the dialog manager
            // reads Shift from there to tell backwards from forwards. The high bit, 0x80, means
            // down. Press pumps before it returns, so Tab is handled while Shift still reads as
            // down, and only then is Shift released.
            case TestKey::kBackTab: {
                BYTE state[256];
                GetKeyboardState(state);
                state[VK_SHIFT] = 0x80;
                SetKeyboardState(state);
                Press(VK_TAB);
                state[VK_SHIFT] = 0;
                SetKeyboardState(state);
                break;
            }
            case TestKey::kEnter:
                Press(VK_RETURN);
                break;
            case TestKey::kKeypadEnter:
                Press(VK_RETURN, 1u << 24);  // the extended key: the keypad's Enter
                break;
            case TestKey::kEscape:
                Press(VK_ESCAPE);
                break;
            case TestKey::kSpace:
                Press(VK_SPACE);
                // A button goes down with the key and clicks as it comes up, so Space needs the
                // release too. 0xC0000001 is a repeat count of 1 with bits 30 and 31 set: the key
                // was down and is now going up.
                PostMessageW(Focus(), WM_KEYUP, VK_SPACE, 0xC0000001);
                Pump();
                break;
            case TestKey::kSelectAll:
                SendMessageW(Focus(), EM_SETSEL, 0, -1);
                break;
            // Works as the back tab does, with Ctrl: it must read as down while Press pumps,
            // because that is when the key is translated into the edit's Ctrl+Z character.
            case TestKey::kUndo: {
                BYTE state[256];
                GetKeyboardState(state);
                state[VK_CONTROL] = 0x80;
                SetKeyboardState(state);
                Press('Z');
                state[VK_CONTROL] = 0;
                SetKeyboardState(state);
                break;
            }
        }
    }

    // What the edit's menu sends it for Undo.
    void MenuUndo() override {
        SendMessageW(Focus(), WM_UNDO, 0, 0);
        Pump();
    }

    // Posted, so that IsDialogMessageW in Pump sees it and matches the letter against the
    // controls' mnemonics; sent straight to the control, it would pass the dialog manager by.
    void AltKey(char16_t letter) override {
        PostMessageW(Focus(), WM_SYSCHAR, letter, 1 | (1u << 29));  // bit 29: Alt is down
        Pump();
    }

    void Click(int id) override {
        HWND control = Control(id);
        RECT box{};
        GetClientRect(control, &box);
        // A client rectangle starts at 0,0, so half of right and bottom is the centre: an 80 by 24
        // button is clicked at 40,12.
        const LPARAM at = MAKELPARAM(box.right / 2, box.bottom / 2);
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(control, WM_LBUTTONUP, 0, at);
        Pump();
    }

    // The same system command as the title bar's close button gives, so the dialog's own closing
    // code decides what happens.
    void Close() override {
        PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        Pump();
    }

    std::u16string Text(int id) override { return TextOf(Control(id)); }

    std::u16string ToolTip(int id) override {
        // The dialog carries its tooltip window as a property; a dialog without one gives an empty
        // text for each control.
        auto tip = static_cast<HWND>(GetPropW(m_dialog, L"afxToolTip"));
        if (tip == nullptr) {
            return {};
        }
        // The buffer's size goes along with the request as the limit to copy, and the zero fill
        // makes the text read as empty if nothing is written.
        std::vector<wchar_t> text(40000, L'\0');
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = m_dialog;
        // A tool is looked up by the pair of owner window and id, and here the id is the control's
        // window handle, not its number.
        tool.uId = reinterpret_cast<UINT_PTR>(Control(id));
        tool.lpszText = text.data();
        SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
        return ToU16(text.data(), wcslen(text.data()));
    }

    std::u16string AccessibleName(int id) override { return Accessible(id, true); }
    std::u16string AccessibleDescription(int id) override { return Accessible(id, false); }
    // The back end keeps each name it hands to the property services beside the control.
    std::u16string NameGiven(int id) override {
        // The property is a pointer to a string that is only read here; a control without the
        // property gives an empty text.
        const auto* name = static_cast<const std::wstring*>(GetPropW(Control(id), L"afxAccName"));
        return name ? ToU16(name->c_str(), name->size()) : std::u16string();
    }
    // The probe window has no text of its own, so the name "probe" can only have come through the
    // property services.
    bool ShowsAccessibleProperties() override { return Accessible(-1, true) == u"probe"; }

    std::u16string Title() override { return TextOf(m_dialog); }
    // Gives -1 when nothing has the focus, or when the focus is on a window that is not a direct
    // child of the dialog.
    int FocusedId() override {
        HWND focus = GetFocus();
        return focus && GetParent(focus) == m_dialog ? GetDlgCtrlID(focus) : -1;
    }
    // The button types are numbers, not flags, so the whole type field is compared: testing bit 0
    // alone would also accept BS_AUTORADIOBUTTON, which is 9. The dialog manager moves the default
    // style as the focus moves between push buttons, so the answer can change with the focus.
    bool IsDefault(int id) override {
        return (GetWindowLongPtrW(Control(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }
    // This is the start of the selection, which is the caret's place only while nothing is
    // selected.
    int Caret(int id) override {
        DWORD start = 0;
        SendMessageW(Control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return static_cast<int>(start);
    }
    bool TextFits(int id, std::u16string_view text) override {
        HWND control = Control(id);
        wchar_t className[16] = {};
        GetClassNameW(control, className, 16);
        const bool button = lstrcmpiW(className, L"Button") == 0;
        RECT box{};
        GetClientRect(control, &box);
        if (button) {
            // Inside the button's frame.
            InflateRect(&box, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
        }
        // DT_CALCRECT takes the width to wrap at from the rectangle it is given, then changes the
        // rectangle to what the text needs. With a box 100 wide and 26 high and lines of 13, two
        // lines fit and three, at 39, do not. A single word wider than the box pushes the right
        // edge out, which the width check catches.
        RECT needed = box;
        HDC dc = GetDC(control);
        auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        // A fresh DC holds the system's default font, so without the control's own font the
        // measurement would be of other letters.
        HGDIOBJ old = SelectObject(dc, font);
        const std::wstring wide(text.begin(), text.end());
        // A static wraps at words, to the width of its longest line.
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &needed,
                  DT_CALCRECT | (button ? DT_SINGLELINE : DT_WORDBREAK | DT_NOPREFIX));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        return needed.bottom - needed.top <= box.bottom - box.top &&
               needed.right - needed.left <= box.right - box.left;
    }
    bool DrawsEveryCharacter(int id) override {
        HWND control = Control(id);
        std::wstring text(reinterpret_cast<const wchar_t*>(Text(id).c_str()));
        // Line breaks and other control characters have no glyph and would count as missing.
        std::erase_if(text, [](wchar_t c) { return c < L' '; });
        std::vector<WORD> glyphs(text.size());
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        // With this flag a character that the font lacks comes back as 0xFFFF, which the search
        // below looks for.
        const DWORD got = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                           glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        return got != GDI_ERROR &&
               std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
    }
    // A hidden dialog counts as closed: ending it hides the window before the window is destroyed.
    bool IsOpen() override { return IsWindow(m_dialog) && IsWindowVisible(m_dialog); }
    bool IsCentred() override {
        RECT frame{};
        GetWindowRect(m_dialog, &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromWindow(m_dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& area = monitor.rcWork;
        // The sum of two opposite edges is twice the centre, so nothing is lost by halving, and a
        // difference of 2 is one pixel. A frame from 300 to 701 on an area from 0 to 1000 compares
        // 1001 with 1000 and passes.
        return std::abs((frame.left + frame.right) - (area.left + area.right)) <= 2 &&
               std::abs((frame.top + frame.bottom) - (area.top + area.bottom)) <= 2;
    }
    bool HasBothIcons() override {
        return SendMessageW(m_dialog, WM_GETICON, ICON_BIG, 0) != 0 &&
               SendMessageW(m_dialog, WM_GETICON, ICON_SMALL, 0) != 0;
    }

    // Asks the dialog, as Windows does before it draws the control.
    Colours ColoursOf(int id) override {
        HWND control = Control(id);
        wchar_t name[16] = {};
        GetClassNameW(control, name, 16);
        const UINT message = _wcsicmp(name, L"Edit") == 0 ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
        HDC dc = GetDC(control);
        // The brush that comes back is ignored. What counts is the text and background colours the
        // dialog sets on the DC, so they are read from it before it is released.
        SendMessageW(m_dialog, message, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(control));
        // A COLORREF keeps red in its lowest byte; this turns 0x00583C12 into 0x123C58, red first.
        const auto rgb = [](COLORREF c) {
            return static_cast<unsigned>(GetRValue(c)) << 16 |
                   static_cast<unsigned>(GetGValue(c)) << 8 | GetBValue(c);
        };
        LOGFONTW face{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(face),
                   &face);
        const Colours colours{rgb(GetTextColor(dc)), rgb(GetBkColor(dc)), face.lfItalic != 0};
        ReleaseDC(control, dc);
        return colours;
    }

    // What the screen shows where the control is, once it is drawn.
    Image Grab(int id) override {
        HWND control = Control(id);
        // Paints the control, frame and children before returning, so the copy below does not
        // catch an old picture.
        RedrawWindow(control, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
        RECT box{};
        GetWindowRect(control, &box);
        Image image{box.right - box.left, box.bottom - box.top, {}};
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = image.width;
        info.bmiHeader.biHeight = -image.height;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Copied from the screen itself, so another window lying over the control would be in the
        // picture.
        BitBlt(memory, 0, 0, image.width, image.height, screen, box.left, box.top, SRCCOPY);
        // GDI may hold drawing calls back in a batch; the flush has to come before the bitmap's
        // memory is read directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < image.width * image.height; ++i) {
            // The top byte of each pixel carries no colour, so it is cleared to give the same
            // red-first form as ColoursOf. At 32 bits a pixel the rows have no padding, so one
            // index runs through the whole image.
            image.pixels.push_back(pixels[i] & 0xFFFFFFu);
        }
        // The bitmap has to be out of the DC before it can be deleted.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return image;
    }

    Box ClientBox() override { return ClientOf(m_dialog); }
    Box WorkAreaBox() override {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromWindow(m_dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& r = monitor.rcWork;
        return {r.left, r.top, r.right, r.bottom};
    }
    // The client area: a scroll bar is not the text's.
    Box ControlBox(int id) override { return ClientOf(Control(id)); }
    // Laid out as the static draws it, scrolled as it is.
    Box TextBox(int id) override {
        HWND control = Control(id);
        const Box client = ClientOf(control);
        const std::u16string text = Text(id);
        const std::wstring wide(text.begin(), text.end());
        // The width is fixed to the client area and the height is left for DrawTextW to fill in.
        RECT needed{0, 0, client.Width(), 0};
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        // The scroll position is taken as pixels. With the client top at 200, scrolled by 30, a
        // text 90 high runs from 170 to 260, so its box may reach outside the control's.
        const int top = client.top - GetScrollPos(control, SB_VERT);
        return {client.left, top, client.right, top + needed.bottom};
    }
    // The pointer rests on the control until its tooltip shows, at once.
    Box ToolTipBox(int id) override {
        auto tip = static_cast<HWND>(GetPropW(m_dialog, L"afxToolTip"));
        if (tip == nullptr) {
            ADD_FAILURE() << "the dialog has no tooltips";
            return {};
        }
        SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
        HWND control = Control(id);
        RECT box{};
        GetClientRect(control, &box);
        POINT centre{box.right / 2, box.bottom / 2};
        ClientToScreen(control, &centre);
        SetCursorPos(centre.x, centre.y);
        // The control is given a mouse move of its own as well, since a pointer already resting
        // there might cause none.
        PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(box.right / 2, box.bottom / 2));
        // Waits up to ten seconds, and pumps meanwhile because the tooltip appears from a timer
        // message.
        const DWORD end = GetTickCount() + 10000;
        while (!IsWindowVisible(tip) && GetTickCount() < end) {
            Pump();
        }
        EXPECT_TRUE(IsWindowVisible(tip)) << "no tooltip showed";
        RECT at{};
        GetWindowRect(tip, &at);
        // The rectangle is read first, then the tip is hidden and the pointer moved to the corner,
        // so that it does not stay up into the next step.
        SendMessageW(tip, TTM_POP, 0, 0);
        SetCursorPos(0, 0);
        Pump();
        return {at.left, at.top, at.right, at.bottom};
    }
    // A scroll bar shows only while it is needed.
    bool Scrolls(int id) override {
        return (GetWindowLongPtrW(Control(id), GWL_STYLE) & WS_VSCROLL) != 0;
    }
    void ResizeTo(int width, int height) override {
        // The size asked for is the client area's. The call widens the rectangle on each side, so
        // left and top turn negative: 300 wide with borders of 3 runs from -3 to 303, a window of
        // 306.
        RECT frame{0, 0, width, height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(m_dialog, GWL_STYLE)),
                           FALSE, static_cast<DWORD>(GetWindowLongPtrW(m_dialog, GWL_EXSTYLE)));
        SetWindowPos(m_dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
    }

    // Runs what was posted through the dialog manager, as the modal loop would.
    void Pump() {
        // The inner loop empties the queue, with whatever the handlers post meanwhile. The further
        // rounds, a millisecond apart, catch messages and timers that arrive just after it ran
        // dry.
        for (int round = 0; round < 3; ++round) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // No new body runs inside this one; the controls' own timers, a tooltip's, run.
                if (message.message == WM_TIMER && message.hwnd == nullptr) {
                    // A timer without a window is the kind OnNextDialog sets. Only this message is
                    // dropped, not the timer, so it fires again once the body is over and the
                    // modal loop is back.
                    continue;
                }
                // IsDialogMessageW dispatches what it accepts, so the message is dispatched here
                // only if it was refused. The window is checked for each message because an
                // earlier one may have destroyed it.
                if (!IsWindow(m_dialog) || !IsDialogMessageW(m_dialog, &message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
            }
            Sleep(1);
        }
    }

private:
    // Turns the client area into screen coordinates: an origin at 100,200 with a size of 60 by 20
    // gives 100, 200, 160, 220.
    static Box ClientOf(HWND window) {
        RECT r{};
        GetClientRect(window, &r);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        return {origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
    }
    // With no focused window on this thread the dialog itself takes the input, so there is always
    // a window to send to.
    HWND Focus() const {
        HWND focus = GetFocus();
        return focus ? focus : m_dialog;
    }
    // An unknown id fails the test but still returns a valid window, the dialog, so the calling
    // method can run on to its end.
    HWND Control(int id) const {
        HWND control = GetDlgItem(m_dialog, id);
        if (control == nullptr) {
            ADD_FAILURE() << "the dialog has no control " << id;
            return m_dialog;
        }
        return control;
    }
    // Sends only the key going down, with a repeat count of 1 in the low bits; a caller that needs
    // the release posts it afterwards.
    void Press(WPARAM key, LPARAM flags = 0) {
        PostMessageW(Focus(), WM_KEYDOWN, key, 1 | flags);
        Pump();
    }
    // A control's MSAA name or description. Id -1 probes whether names the program set through
    // the property services show at all, on a window of its own.
    std::u16string Accessible(int id, bool name) {
        HWND control = id == -1 ? Probe() : Control(id);
        IAccessible* accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                              IID_IAccessible,
                                              reinterpret_cast<void**>(&accessible)))) {
            return {};
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        // Asks about the window's own object rather than one of its children.
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        const HRESULT got = name ? accessible->get_accName(self, &text)
                                 : accessible->get_accDescription(self, &text);
        std::u16string result;
        if (SUCCEEDED(got) && text != nullptr) {
            result = ToU16(text, SysStringLen(text));
        }
        SysFreeString(text);
        accessible->Release();
        if (id == -1) {
            DestroyWindow(control);
        }
        return result;
    }
    // The child is never made visible and has an empty text. If the property services cannot be
    // created, which needs COM running on this thread, it stays nameless and the probe answers no.
    HWND Probe() {
        HWND probe = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD, 0, 0, 1, 1, m_dialog, nullptr,
                                     nullptr, nullptr);
        IAccPropServices* services = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices,
                                       reinterpret_cast<void**>(&services)))) {
            services->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     PROPID_ACC_NAME, L"probe");
            services->Release();
        }
        return probe;
    }

    HWND m_dialog;
};

// What OnNextDialog leaves for the timer: the body to run, the flag shared with the caller, and
// how many ticks have passed without a dialog.
struct Pending {
    DriverBody body;
    std::shared_ptr<bool> ran;
    int tries = 0;
};
// Holds one waiting body at a time. It owns the object, which is deleted when the body is taken or
// when a newer one replaces it.
Pending* pending = nullptr;

// Stops at the first visible window of the system's dialog class, "#32770"; returning FALSE ends
// the enumeration.
BOOL CALLBACK FindDialog(HWND hwnd, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (IsWindowVisible(hwnd) && wcscmp(name, L"#32770") == 0) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    // A found dialog skips the count. Otherwise 500 ticks of 10 ms give it about five seconds, and
    // then the code goes on to report the failure.
    if (dialog == nullptr && ++pending->tries < 500) {
        return;  // not up yet; the timer comes again
    }
    KillTimer(nullptr, timer);
    // The body is moved out and the global cleared before it runs, because the body pumps messages
    // and may itself call OnNextDialog for a dialog that it opens.
    Pending run = std::move(*pending);
    delete pending;
    pending = nullptr;
    if (dialog == nullptr) {
        ADD_FAILURE() << "no modal dialog is up";
        return;
    }
    *run.ran = true;
    Win32Driver driver(dialog);
    driver.Pump();
    run.body(driver);
    // EndDialog hides the window at once; it goes when the modal loop ends.
    if (IsWindow(dialog) && IsWindowVisible(dialog)) {
        ADD_FAILURE() << "the dialog is still open after the test body";
        // Ends the modal loop on the body's behalf, so that a test which forgot to close its
        // dialog fails instead of hanging.
        EndDialog(dialog, -1);
    }
}

}  // namespace

// Call this before opening the modal dialog, on the same thread: it is that dialog's message loop
// that delivers the timer. The returned flag stays false until a dialog has been found, so the
// caller can tell that the body really ran.
std::shared_ptr<bool> OnNextDialog(DriverBody body) {
    auto ran = std::make_shared<bool>(false);
    delete pending;
    pending = new Pending{std::move(body), ran};
    // Without a window the system picks the timer's id itself, and RunPending gets that id as its
    // argument to kill it with.
    SetTimer(nullptr, 0, 10, RunPending);
    return ran;
}
