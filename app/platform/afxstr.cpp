// Text the layer converts: UTF-8 for the world outside the window system (the process's
// arguments, its standard streams), the mnemonic marks of button and label texts, and command
// lines as Windows splits them.
#include <cstdint>

#include "afxpriv.h"

namespace afx {

namespace {

// Marks malformed input in both directions: a bad byte in FromUtf8, a lone surrogate in ToUtf8.
constexpr char16_t kReplacement = u'\ufffd';

// Only space and tab part arguments; a line break stays inside one. JoinCommandLine quotes for the
// same two characters, so the sets must change together.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Expects a checked code point, at most 0x10FFFF and no surrogate. Above 0xFFFF it writes a pair:
// 0x1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
void AppendUtf16(std::u16string& out, std::uint32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

}  // namespace

// Never fails: each byte that starts no valid sequence becomes one replacement character, and
// decoding resumes at the byte after it.
std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for bytes that cannot lead a sequence: stray continuation bytes, 0xC0, 0xC1 and
        // 0xF5 upwards.
        int length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        // The length is checked first so that the loop below never reads past the end of a
        // truncated sequence.
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond Unicode are no characters.
        if (!whole || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += kReplacement;
            // Skips one byte, not the presumed length, so a valid character right after a broken
            // lead survives. A truncated E2 82 therefore gives two replacements.
            ++i;
            continue;
        }
        AppendUtf16(out, code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Lone surrogates become U+FFFD, so such text does not come back unchanged through FromUtf8.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins the pair and steps over its low half: 0xD83D, 0xDE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// Drops each marking ampersand and keeps the character after it; a lone ampersand at the very end
// stays.
std::u16string WithoutMnemonic(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;  // "&x" is "x", and "&&" is "&"
        }
        out += text[i];
    }
    return out;
}

// Returns the first marked character as written, without folding case, or 0 if there is none.
char16_t MnemonicOf(std::u16string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1];
            }
            // Steps over the second half of "&&", which would otherwise seem to mark the next
            // character.
            ++i;
        }
    }
    return 0;
}

// An unclosed quote runs to the end of the line, and a blank line gives no arguments.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
    std::vector<std::u16string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i >= line.size()) {
            return arguments;
        }
        std::u16string argument;
        // Quotes switch this on and off within an argument, so a"b c"d is the single argument ab
        // cd.
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            // Backslashes are counted first because their meaning depends on whether a quote
            // follows.
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == u'"') {
                // Before a quote, backslashes come in pairs, and an odd one quotes the quote.
                argument.append(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                    argument += u'"';  // "" inside quotes is a quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
                continue;
            }
            // With no quote after them, backslashes are literal, as in C:\dir.
            argument.append(backslashes, u'\\');
            // The run may have ended at the end of the line or at a parting blank, which is left
            // for the outer loop.
            if (i < line.size() && (quoted || !IsBlank(line[i]))) {
                argument += line[i++];
            }
        }
        // Pushed even when empty, so "" yields an empty argument.
        arguments.push_back(std::move(argument));
    }
}

// The inverse of SplitCommandLine: splitting the result gives the same arguments back, empty ones
// included.
std::u16string JoinCommandLine(const std::vector<std::u16string>& arguments) {
    std::u16string line;
    for (const std::u16string& argument : arguments) {
        if (!line.empty()) {
            line += u' ';
        }
        // Backslashes alone need no quoting, since without a quote after them they are read
        // literally.
        if (!argument.empty() && argument.find_first_of(u" \t\"") == std::u16string::npos) {
            line += argument;
            continue;
        }
        line += u'"';
        std::size_t backslashes = 0;
        for (char16_t c : argument) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes before a quote, the argument's or the closing one, are doubled.
            line.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, u'\\');
        line += u'"';
    }
    return line;
}

}  // namespace afx
