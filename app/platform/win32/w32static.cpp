// The Windows side of statics that the library sizes, scrolls and draws: how a static wraps its
// text, measured as it draws it, a static with WS_VSCROLL made to scroll, which Windows' own
// static does not, and an owner-drawn static's drawing through GDI.
// <windows.h> comes first: the headers after it build on its types.
#include "w32text.h"

#include <algorithm>

#include <commctrl.h>

#include "w32bridge.h"

namespace afx::w32 {

namespace {

constexpr UINT_PTR kScrollingId = 1;

// A static's text as Windows' own static draws it: its alignment, tabs, its words wrapped, and
// "&" as the next letter's mark unless SS_NOPREFIX.
UINT DrawFlags(HWND control) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    UINT flags = DT_WORDBREAK | DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            flags |= DT_CENTER;
            break;
        case SS_RIGHT:
            flags |= DT_RIGHT;
            break;
        default:
            flags |= DT_LEFT;
            break;
    }
    return (style & SS_NOPREFIX) ? flags | DT_NOPREFIX : flags;
}

// The height the text takes drawn in the control's font at this width of its client area.
int TextHeight(HWND control, const std::wstring& text, int width) {
    RECT r{0, 0, std::max(width, 1), 0};
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DrawFlags(control) | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return r.bottom - r.top;
}

std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        std::max(GetWindowTextW(control, text.data(), static_cast<int>(text.size())), 0)));
    return text;
}

int LineHeight(HWND control) {
    return std::max(1, TextHeight(control, L"X", 1000));
}

// The scroll bar for the text at the static's width now: shown only while the text is taller
// than the box at the box's whole width, and then the text is laid out beside it.
void UpdateScrollBar(HWND control) {
    // Showing or hiding the bar resizes the client area, which comes back here.
    static bool updating = false;
    if (updating) {
        return;
    }
    updating = true;
    RECT client{};
    GetClientRect(control, &client);
    const bool shown = (GetWindowLongPtrW(control, GWL_STYLE) & WS_VSCROLL) != 0;
    const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(control));
    const int whole = client.right + (shown ? bar : 0);
    const std::wstring text = TextOf(control);
    int height = TextHeight(control, text, whole);
    if (height > client.bottom) {
        height = TextHeight(control, text, whole - bar);
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = std::max(0, height - 1);
    info.nPage = static_cast<UINT>(client.bottom);
    SetScrollInfo(control, SB_VERT, &info, TRUE);
    updating = false;
}

void ScrollTo(HWND control, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(control, SB_VERT, &info, TRUE);
    InvalidateRect(control, nullptr, TRUE);
}

void Paint(HWND control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    // The dialog chooses the colours, as it does for every static.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(control)));
    RECT client{};
    GetClientRect(control, &client);
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = TextOf(control);
    RECT at = client;
    at.top -= GetScrollPos(control, SB_VERT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &at, DrawFlags(control));
    SelectObject(dc, old);
    EndPaint(control, &paint);
}

LRESULT CALLBACK ScrollingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    switch (message) {
        case WM_PAINT:
            Paint(control);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_NCHITTEST:
            // A static lets the pointer through to the dialog; its scroll bar must take it.
            return DefWindowProcW(control, message, wParam, lParam);
        case WM_VSCROLL: {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_ALL;
            GetScrollInfo(control, SB_VERT, &info);
            const int line = LineHeight(control);
            const auto page = static_cast<int>(info.nPage);
            int position = info.nPos;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    position -= line;
                    break;
                case SB_LINEDOWN:
                    position += line;
                    break;
                case SB_PAGEUP:
                    position -= page;
                    break;
                case SB_PAGEDOWN:
                    position += page;
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    position = info.nTrackPos;
                    break;
                case SB_TOP:
                    position = info.nMin;
                    break;
                case SB_BOTTOM:
                    position = info.nMax;
                    break;
                default:
                    break;
            }
            ScrollTo(control, position);
            return 0;
        }
        case WM_MOUSEWHEEL: {
            const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
            ScrollTo(control, GetScrollPos(control, SB_VERT) - notches * 3 * LineHeight(control));
            return 0;
        }
        case WM_SIZE:
        case WM_SETTEXT:
        case WM_SETFONT: {
            const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
            UpdateScrollBar(control);
            InvalidateRect(control, nullptr, TRUE);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, ScrollingProc, kScrollingId);
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// An owner-drawn static's drawing through GDI, in the control's font: on its own device context
// while it is drawn, or on one borrowed from it to measure.
class GdiPainter final : public Painter {
public:
    // Draws into dc; with a null dc, measures on the control's own.
    GdiPainter(HWND control, HDC dc)
        : m_control(control), m_borrowed(dc == nullptr), m_dc(dc ? dc : GetDC(control)) {
        m_font =
            SelectObject(m_dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        SetBkMode(m_dc, TRANSPARENT);
    }
    ~GdiPainter() override {
        SelectObject(m_dc, m_font);
        if (m_borrowed) {
            ReleaseDC(m_control, m_dc);
        }
    }
    GdiPainter(const GdiPainter&) = delete;
    GdiPainter& operator=(const GdiPainter&) = delete;

    std::uint32_t SystemColour(int index) const override { return GetSysColor(index); }
    void Fill(const Rect& box, std::uint32_t colour) override {
        const RECT r{box[0], box[1], box[2], box[3]};
        SetDCBrushColor(m_dc, colour);
        FillRect(m_dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    void Frame(const Rect& box, std::uint32_t colour) override {
        const RECT r{box[0], box[1], box[2], box[3]};
        SetDCBrushColor(m_dc, colour);
        FrameRect(m_dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    int Text(std::u16string_view text, const Rect& box, std::uint32_t colour, bool draw) override {
        const std::wstring wide = ToWide(text);
        RECT r{box[0], box[1], std::max(box[2], box[0] + 1), box[1]};
        const UINT flags = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;
        DrawTextW(m_dc, wide.c_str(), static_cast<int>(wide.size()), &r, flags | DT_CALCRECT);
        if (draw) {
            RECT at{box[0], box[1], std::max(box[2], box[0] + 1), r.bottom};
            SetTextColor(m_dc, colour);
            DrawTextW(m_dc, wide.c_str(), static_cast<int>(wide.size()), &at, flags);
        }
        return r.bottom - r.top;
    }

private:
    HWND m_control;
    bool m_borrowed;
    HDC m_dc;
    HGDIOBJ m_font = nullptr;
};

}  // namespace

bool IsOwnerDrawn(Handle control) {
    return Kind(control) == 1 &&
           (GetWindowLongPtrW(ToHwnd(control), GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
}

std::unique_ptr<Painter> MeasuringPainter(Handle control) {
    return std::make_unique<GdiPainter>(ToHwnd(control), nullptr);
}

void DrawOwnerDrawn(Handle control, Handle dc, DialogEvents& events) {
    GdiPainter painter(ToHwnd(control), static_cast<HDC>(dc));
    events.Draw(control, painter);
}

int HeightToShow(Handle control, std::u16string_view text, int width) {
    HWND hwnd = ToHwnd(control);
    RECT window{};
    RECT client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    // The box's own borders stay; a scroll bar showing now would go for a text that fits.
    int aroundX = (window.right - window.left) - client.right;
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VSCROLL) {
        aroundX -= GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(hwnd));
    }
    const int aroundY = (window.bottom - window.top) - client.bottom;
    return TextHeight(hwnd, ToWide(text), width - std::max(aroundX, 0)) + aroundY;
}

void MakeScrolling(Handle control) {
    HWND hwnd = ToHwnd(control);
    SetWindowSubclass(hwnd, ScrollingProc, kScrollingId, 0);
    UpdateScrollBar(hwnd);
}

}  // namespace afx::w32
