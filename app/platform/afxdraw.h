// Owner-drawn controls: a static with SS_OWNERDRAW is drawn by its dialog, in OnDrawItem, through
// a drawing context the back end makes for it each time it is drawn, and the dialog says in
// OnMeasureItem how tall its drawing is at a width, so that a resizable window can grow for it.
// The same drawing then shows on every back end. No toolkit types.
#pragma once

#include <string_view>

#include "afxtypes.h"

// A colour, red in the low byte, then green and blue, as the desktop's system colours are given.
using COLORREF = DWORD;

constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr unsigned GetRValue(COLORREF colour) {
    return colour & 0xFF;
}
constexpr unsigned GetGValue(COLORREF colour) {
    return (colour >> 8) & 0xFF;
}
constexpr unsigned GetBValue(COLORREF colour) {
    return (colour >> 16) & 0xFF;
}

// DrawTextW measures only, and draws nothing.
inline constexpr UINT DT_CALCRECT = 0x400;

// What an owner-drawn control is drawn with: the back end's painter for it, in its pixels, with
// its origin at the control's top left; or, for measuring, one that draws nothing.
class CDC {
public:
    virtual ~CDC() = default;
    // A system colour (COLOR_...) as the control is drawn in it now: the user's theme.
    virtual COLORREF GetSysColor(int nIndex) const = 0;
    virtual void FillSolidRect(const RECT& rect, COLORREF colour) = 0;
    // A frame one pixel wide, just inside the rectangle.
    virtual void FrameRect(const RECT& rect, COLORREF colour) = 0;
    // The text in the control's font and this colour, its words wrapped at the rectangle's
    // width, from its top left, as a static wraps them; only measured with DT_CALCRECT. Returns
    // the height the text takes.
    virtual int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                          UINT nFormat) = 0;
};

// The kind of control a drawing is for.
inline constexpr UINT ODT_STATIC = 5;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    CDC* pDC;
    RECT rcItem;  // the control's client area
};

// The dialog sets itemHeight, the height its drawing takes at itemWidth.
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemWidth;
    UINT itemHeight;
    CDC* pDC;
};
