// Text helpers the solver's tests share: the two decimal marks, ASCII made wide or upper case,
// expected texts with no-break spaces, and wide text made printable for failure messages.
#pragma once

#include <string>
#include <string_view>

#include "solver/decimal_mark.h"

inline constexpr DecimalMark kPoint = DecimalMark::Point();
inline constexpr DecimalMark kComma = DecimalMark::Comma();

inline std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Expected texts with a no-break space, written as "~": "1.5~V".
inline std::u16string NoBreak(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c == u'~') {
            c = u'\u00a0';
        }
    }
    return out;
}

// ASCII letters in upper case, the rest as it stands.
inline std::u16string Upper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return out;
}

// ASCII as it stands, anything else as its code.
inline std::string Printable(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        out += c < 0x80 ? std::string(1, static_cast<char>(c))
                        : "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    return out;
}
