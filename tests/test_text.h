// Text helpers the solver's tests share: ASCII made wide, and wide text made printable for
// failure messages.
#pragma once

#include <string>
#include <string_view>

inline std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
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
