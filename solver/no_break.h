// A value the program wrote, put into a sentence with its number kept with its unit: the space
// after a number becomes a no-break one, so that a line is never broken between them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace no_break_detail {
inline bool IsSpaceAfterDigit(char16_t c, char16_t previous) {
    return (c == u' ') & (previous >= u'0') & (previous <= u'9');
}
}  // namespace no_break_detail

// Writes the value at to, after the character before. Each character is decided from the text
// alone, not from what was written before it, so that the copy runs many characters at a time.
// Returns where it ends.
inline char16_t* WriteValue(char16_t* to, std::u16string_view text, char16_t before) {
    using no_break_detail::IsSpaceAfterDigit;
    if (text.empty()) {
        return to;
    }
    to[0] = IsSpaceAfterDigit(text[0], before) ? u'\u00a0' : text[0];
    for (std::size_t i = 1; i < text.size(); ++i) {
        to[i] = IsSpaceAfterDigit(text[i], text[i - 1]) ? u'\u00a0' : text[i];
    }
    return to + text.size();
}

// The same, appended to out.
inline void AppendValue(std::u16string& out, std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    const std::size_t start = out.size();
    const char16_t before = start > 0 ? out[start - 1] : u'\0';
    out.resize(start + text.size());
    WriteValue(out.data() + start, text, before);
}

inline std::u16string NoBreakValue(std::u16string_view text) {
    std::u16string out;
    AppendValue(out, text);
    return out;
}
