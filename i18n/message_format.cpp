/*
 * Converts UTF-8 to UTF-16 and fills numbered placeholders such as %1$s in UTF-16 messages.
 * SplitMessage parses a message once into literal runs and argument numbers, and AppendTo then
 * writes it with a given set of arguments. AppendMessage and ComposeMessage do both steps in one
 * call, so a message written repeatedly is cheaper kept as a SplitMessage. Malformed UTF-8 becomes
 * U+FFFD and unrecognised percent sequences stay as text; neither is reported as an error.
 */
#include "message_format.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

}  // namespace

void AppendUtf16(std::u16string& out, std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // How many continuation bytes follow the lead, and the range the first of them must lie
        // in, which rules out overlong forms, surrogates and code points above U+10FFFF.
        std::size_t more = 0;
        // Only the first continuation byte has a narrowed range. E2 82 AC starts with code 2,
        // grows to 0x82 and ends as 0x20AC.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            code = lead & 0x0Fu;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07u;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // A stray continuation byte, or a lead that can start no valid sequence, costs one
            // replacement for that byte alone.
            out += kReplacement;
            ++i;
            continue;
        }
        ++i;
        std::size_t taken = 0;
        // Stops on the first byte that does not fit without consuming it, so E2 82 41 becomes
        // U+FFFD followed by 'A'.
        while (taken < more && i < size &&
               IsContinuation(bytes[i], taken == 0 ? low : 0x80, taken == 0 ? high : 0xBF)) {
            code = code << 6 | (bytes[i] & 0x3Fu);
            ++i;
            ++taken;
        }
        if (taken < more) {
            // The bytes read so far are one ill-formed subsequence; the next byte starts anew.
            out += kReplacement;
        } else if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600, whose high part 0x3D and low part 0x200 give the pair D83D
            // DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    AppendUtf16(out, utf8);
    return out;
}

// "a %1$s b" gives m_literals "a  b" followed by "%1$s" and the padding, with two pieces of length
// 2, the first naming argument 0. m_blocks is built from m_text, so m_text must be declared before
// it. The kBlock zeros keep a read of kBlock units that starts within the text inside the buffer.
SplitMessage::SplitMessage(std::u16string_view message)
    : m_text(message), m_blocks(m_text + std::u16string(kBlock, u'\0')) {
    // The runs first, each placeholder's own text kept aside to follow them.
    std::u16string placeholders;
    Piece piece;
    std::size_t from = 0;
    for (std::size_t at = message.find(u'%'); at != std::u16string_view::npos;
         at = message.find(u'%', from)) {
        m_literals += message.substr(from, at - from);
        const std::u16string_view rest = message.substr(at + 1);
        if (!rest.empty() && rest[0] == u'%') {
            m_literals += u'%';  // %% stands for the one percent sign
            from = at + 2;
        } else if (rest.size() >= 3 && rest[0] >= u'1' && rest[0] <= u'9' && rest[1] == u'$' &&
                   rest[2] == u's') {
            // Measured in m_literals rather than in message, since a %% before this point has
            // shrunk to one unit.
            piece.length = m_literals.size() - piece.start;
            piece.arg = static_cast<std::size_t>(rest[0] - u'1');
            piece.placeholder = placeholders.size();
            placeholders += message.substr(at, kPlaceholderLength);
            m_pieces.push_back(piece);
            piece = Piece{m_literals.size()};
            ++m_placeholders;
            from = at + kPlaceholderLength;
        } else {
            // Only the percent sign is taken here; what follows is copied with the next run, so
            // "%d" and "%0$s" come through unchanged.
            m_literals += u'%';
            from = at + 1;
        }
    }
    m_literals += message.substr(from);
    piece.length = m_literals.size() - piece.start;
    // This last piece has no placeholder and is not counted in m_placeholders.
    if (piece.length > 0) {
        m_pieces.push_back(piece);
    }
    m_literalLength = m_literals.size();
    // Until now the offsets counted from the start of placeholders; they must move by exactly the
    // length that precedes it in m_literals.
    for (Piece& p : m_pieces) {
        p.placeholder += m_literalLength;
    }
    m_literals += placeholders;
    m_literals += std::u16string(kBlock, u'\0');
}

void SplitMessage::AppendTo(std::u16string& out, std::span<const std::u16string_view> args) const {
    std::size_t longest = 0;
    for (const std::u16string_view arg : args) {
        longest = std::max(longest, arg.size());
    }
    // The callback returns the end of what it copied, or null when the message names an argument
    // beyond args, which keeps the index in range.
    WriteEach(out, longest, [&](char16_t* to, std::size_t arg) -> char16_t* {
        return arg < args.size() ? std::copy(args[arg].begin(), args[arg].end(), to) : nullptr;
    });
}

void AppendMessage(std::u16string& out, std::u16string_view message,
                   std::span<const std::u16string_view> args) {
    SplitMessage(message).AppendTo(out, args);
}

void AppendMessage(std::u16string& out, std::u16string_view message,
                   std::initializer_list<std::u16string_view> args) {
    // The list's backing array outlives this call, so the span over it stays valid throughout.
    AppendMessage(out, message, std::span<const std::u16string_view>(args.begin(), args.size()));
}

std::u16string ComposeMessage(std::u16string_view message,
                              std::initializer_list<std::u16string_view> args) {
    std::u16string out;
    AppendMessage(out, message, args);
    return out;
}
