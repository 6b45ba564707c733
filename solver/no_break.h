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

// Writes the value at to, after the character before; to may be where the value is. Each character
// is decided from the text alone, not from what was written before it, so that the copy runs many
// characters at a time. Returns where it ends.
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

// The same, as a text of its own.
inline std::u16string NoBreakValue(std::u16string_view text) {
    std::u16string out(text.size(), u'\0');
    WriteValue(out.data(), text, u'\0');
    return out;
}

// Keeps the number of a value the program wrote at [begin, end) with its unit. The writers put
// one space between them, before the prefix, if any, and the unit, which is one character: so the
// space is the second or the third character from the end. Looked for there alone, so that a press
// spends next to nothing on it.
inline void KeepNumberWithUnit(char16_t* begin, char16_t* end) {
    if (end - begin < 3) {
        return;
    }
    char16_t* const space = end[-2] == u' ' ? end - 2 : end - 3;
    if (*space == u' ' && space != begin && space[-1] >= u'0' && space[-1] <= u'9') {
        *space = u'\u00a0';
    }
}
