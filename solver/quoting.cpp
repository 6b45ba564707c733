#include "quoting.h"

#include <cstddef>
#include <vector>

#include "unicode_tables.h"

namespace {

constexpr char16_t kEllipsis = u'\u2026';
constexpr char32_t kReplacement = U'\ufffd';
constexpr char32_t kDottedCircle = U'\u25cc';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// Texts quoted back to the user are cut, so that a pasted page cannot fill the status line.
constexpr std::size_t kQuotedLength = 16;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsJoiner(char32_t c) {
    return c == U'\u200c' || c == U'\u200d';
}

// Whether a character quoted from the user could change the sentence around the quote rather
// than stand in it: controls, which break lines or vanish; format characters, which reorder or
// hide text (the bidi marks, overrides and isolates among them); line and paragraph separators;
// and noncharacters. The joiners among the format characters are judged by their neighbours.
bool RewritesTheSentence(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return true;
    }
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) {
        return true;
    }
    return InRanges(c, kFormatCharacters);
}

// The blocks of the right-to-left scripts: Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan and
// Mandaic, their presentation forms, and the historic and Arabic ones beyond the first plane.
bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFE) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

// The code points of the kept part of a text, each lone surrogate as U+FFFD.
std::vector<char32_t> CodePoints(std::u16string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out.push_back(0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out.push_back(kReplacement);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

}  // namespace

std::u16string QuotedText(std::u16string_view text) {
    std::size_t keep = text.size() < kQuotedLength ? text.size() : kQuotedLength;
    if (keep < text.size() && IsHighSurrogate(text[keep - 1]) && IsLowSurrogate(text[keep])) {
        --keep;
    }
    // A joiner at the cut would join with the ellipsis.
    if (keep < text.size() && keep > 0 && IsJoiner(text[keep - 1])) {
        --keep;
    }
    const std::vector<char32_t> code = CodePoints(text.substr(0, keep));
    // Each character as it is shown: itself, or U+FFFD.
    std::vector<char32_t> shown(code.size());
    for (std::size_t i = 0; i < code.size(); ++i) {
        shown[i] = RewritesTheSentence(code[i]) ? kReplacement : code[i];
    }
    const auto keptAsItself = [&](std::size_t i) {
        return i < code.size() && shown[i] == code[i] && !IsJoiner(code[i]) &&
               code[i] != kReplacement;
    };
    bool rightToLeft = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (IsJoiner(code[i])) {
            shown[i] = i > 0 && keptAsItself(i - 1) && keptAsItself(i + 1) ? code[i] : kReplacement;
        }
        rightToLeft = rightToLeft || IsRightToLeft(shown[i]);
    }

    std::u16string out;
    out.reserve(keep + 4);
    if (rightToLeft) {
        out += kFirstStrongIsolate;
    }
    if (!shown.empty() && InRanges(shown.front(), kCombiningMarks)) {
        AppendCodePoint(out, kDottedCircle);
    }
    for (const char32_t c : shown) {
        AppendCodePoint(out, c);
    }
    if (rightToLeft) {
        out += kPopDirectionalIsolate;
    }
    if (keep < text.size()) {
        out += kEllipsis;
    }
    return out;
}
