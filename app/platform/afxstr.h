// Strings: wide text as the window system hands it over.
#pragma once

#include <string>
#include <string_view>

#include "afxtypes.h"

// Wide text of any length, UTF-16 code units as the window system hands them over, lone
// surrogates and embedded NULs included.
class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : m_str(text ? text : u"") {}
    CString(std::u16string text) : m_str(std::move(text)) {}
    explicit CString(std::u16string_view text) : m_str(text) {}

    operator LPCTSTR() const { return m_str.c_str(); }
    // The whole text, embedded NULs included, for code that reads it as a view.
    operator std::u16string_view() const { return m_str; }

private:
    std::u16string m_str;
};
