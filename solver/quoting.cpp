#include "quoting.h"

#include <algorithm>
#include <cstddef>

#include "i18n/message_format.h"

using namespace std::string_view_literals;

namespace {

constexpr char16_t kReplacement = u'\ufffd';

// Texts quoted back to the user are cut, so that a pasted page cannot fill the status line.
constexpr std::size_t kQuotedLength = 16;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether a character quoted from the user could change the sentence around the quote rather
// than stand in it: controls, which break lines or vanish; format characters, which reorder or
// hide text (the bidi marks, overrides and isolates among them); line and paragraph separators;
// and noncharacters. A lone surrogate is caught before this.
bool RewritesTheSentence(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return true;
    }
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) {
        return true;
    }
    // Unicode's format characters (category Cf), and the two separators (Zl, Zp).
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range kFormat[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range& r : kFormat) {
        if (c >= r.first && c <= r.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

Quote Quoted(std::u16string_view text) {
    Quote quote;
    std::u16string& out = quote.text;
    std::size_t keep = std::min(text.size(), kQuotedLength);
    if (keep < text.size() && IsHighSurrogate(text[keep - 1]) && IsLowSurrogate(text[keep])) {
        --keep;
    }
    for (std::size_t i = 0; i < keep; ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < keep && IsLowSurrogate(text[i + 1])) {
            const char32_t code = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            if (RewritesTheSentence(code)) {
                out += kReplacement;
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || RewritesTheSentence(c)) {
            out += kReplacement;
        } else {
            out += c;
        }
    }
    if (keep < text.size()) {
        out += kQuoteCutMark;
        quote.cut = true;
    }
    return quote;
}

void AppendQuoting(std::u16string& out, std::u16string_view message, const Quote& quote) {
    constexpr std::u16string_view kQuoteAndStop = u"%1$s."sv;
    if (const std::size_t at = message.find(kQuoteAndStop); quote.cut && at != message.npos) {
        std::u16string shortened(message);
        shortened.erase(at + kQuoteAndStop.size() - 1, 1);
        AppendMessage(out, shortened, {quote.text});
        return;
    }
    AppendMessage(out, message, {quote.text});
}
