// A text of the user's quoted back in a sentence: short enough not to fill the status line, and
// unable to rewrite the sentence around it.
#pragma once

#include <string>
#include <string_view>

// What ends a quote that was cut.
inline constexpr char16_t kQuoteCutMark = u'\u2026';

// The quote of a text and whether it was cut.
struct Quote {
    std::u16string text;
    bool cut = false;
};

// The text cut to its first characters, never inside a surrogate pair, with the cut marked by an
// ellipsis; every character that could rewrite the sentence around it (a control, a format
// character, a line or paragraph separator, a noncharacter, a lone surrogate) shown as U+FFFD.
Quote Quoted(std::u16string_view text);

// Appends message with the quote in place of its %1$s: where the quote was cut, a full stop right
// after it goes, so that its ellipsis ends the sentence.
void AppendQuoting(std::u16string& out, std::u16string_view message, const Quote& quote);
