// The Windows side's one crossing between the layer's UTF-16 text (char16_t) and Windows'
// (wchar_t), which on Windows are the same 16-bit code units under two names.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace afx::w32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

// A NUL-terminated copy, for the calls that take one; text after an embedded NUL is not seen.
inline std::wstring ToWide(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

inline std::u16string ToU16(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

inline const char16_t* ToU16(const wchar_t* text) {
    return reinterpret_cast<const char16_t*>(text);
}

inline HWND ToHwnd(void* handle) {
    return static_cast<HWND>(handle);
}

}  // namespace afx::w32
