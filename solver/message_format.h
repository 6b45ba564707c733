// The program's sentences made whole: UTF-8 catalogue text made UTF-16, and numbered
// placeholders filled in. Neither depends on the process locale.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 as UTF-16. Each maximal ill-formed subsequence (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, a code point above U+10FFFF) becomes one U+FFFD, as the
// Unicode standard recommends, so a damaged catalogue still gives text of about its length.
void AppendUtf16(std::u16string& out, std::string_view utf8);
std::u16string Utf16FromUtf8(std::string_view utf8);

// Fills in a message's placeholders, the positional ones of C's format strings that msgfmt
// checks in every translation: %1$s to %9$s stand for args[0] to args[8], in any order and as
// often as the sentence needs them, and %% for a percent sign. Anything else, a placeholder
// whose argument was not given included, is copied as it stands, so a damaged message shows
// what it holds. Every marked message is written this way, so a literal percent sign in one is
// always %%, even in a message with no placeholders.
void AppendMessage(std::u16string& out, std::u16string_view message,
                   std::span<const std::u16string_view> args);

// A message split once at its placeholders, so that a press fills it without reading it again,
// exactly as AppendMessage fills the message itself.
class SplitMessage {
public:
    SplitMessage() = default;
    explicit SplitMessage(std::u16string_view message);
    const std::u16string& Text() const { return m_text; }
    void AppendTo(std::u16string& out, std::span<const std::u16string_view> args) const;
    void AppendTo(std::u16string& out, std::initializer_list<std::u16string_view> args) const {
        AppendTo(out, std::span<const std::u16string_view>(args.begin(), args.size()));
    }

    // The same, each argument appended by appendArg(out, index) in its place, which returns
    // false where there is no such argument: for arguments that are written, not copied.
    template <class AppendArg>
    void AppendEach(std::u16string& out, const AppendArg& appendArg) const {
        for (const Piece& piece : m_pieces) {
            if (piece.arg == kLiteral || !appendArg(out, piece.arg)) {
                out.append(m_text, piece.start, piece.length);
            }
        }
    }

private:
    // A run of the text, or a placeholder for args[arg] whose own text is the run, copied as it
    // stands when there is no such argument.
    struct Piece {
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t arg = kLiteral;
    };
    static constexpr std::size_t kLiteral = static_cast<std::size_t>(-1);
    std::u16string m_text;
    std::vector<Piece> m_pieces;
};
void AppendMessage(std::u16string& out, std::u16string_view message,
                   std::initializer_list<std::u16string_view> args);
std::u16string ComposeMessage(std::u16string_view message,
                              std::initializer_list<std::u16string_view> args = {});
