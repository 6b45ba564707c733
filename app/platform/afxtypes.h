// The basic types the class library is written in: integers, text units, the opaque handles of
// windows, icons and the module, rectangles, the codes that commands carry, and the desktop's
// system colours. No toolkit types.
#pragma once

#include <cstdint>

#include "afxres.h"

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
// Pointer-sized, as a dialog's result is: long is 32 bits on 64-bit Windows.
using INT_PTR = std::intptr_t;
using TCHAR = char16_t;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;

struct HWND__;
using HWND = HWND__*;
struct HICON__;
using HICON = HICON__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

struct POINT {
    int x;
    int y;
};

// A rectangle in screen pixels; right and bottom lie just outside it.
struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_SETFOCUS = 6;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int SW_SHOWNORMAL = 1;

// The desktop's own colours, by their system index: a control drawn in them follows the user's
// theme, high contrast included.
inline constexpr int COLOR_WINDOW = 5;      // an edit's background
inline constexpr int COLOR_WINDOWTEXT = 8;  // text in an edit or a static
inline constexpr int COLOR_BTNFACE = 15;   // a dialog's face, behind its statics and read-only text
inline constexpr int COLOR_GRAYTEXT = 17;  // text of what is disabled

// The kind of control OnCtlColor is asked about.
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_STATIC = 6;
