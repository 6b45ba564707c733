// The program's sentences made whole: UTF-8 catalogue text made UTF-16, and numbered
// placeholders filled in. Neither depends on the process locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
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

    // The same, each argument written by writeArg(to, index) straight into its place, which
    // returns where it stopped, or nullptr where there is no such argument: for arguments that are
    // written, not copied. Room is made once for the whole sentence, each argument at most
    // argRoom characters, so that the short pieces cost no append each.
    template <class WriteArg>
    void WriteEach(std::u16string& out, std::size_t argRoom, const WriteArg& writeArg) const {
        const std::size_t at = out.size();
        out.resize(at + Room(argRoom));
        char16_t* const end = WriteAt(out.data() + at, writeArg);
        out.resize(static_cast<std::size_t>(end - out.data()));
    }

    // The room the sentence takes with each argument at most argRoom characters, and the block
    // that the copy of its last piece may write past its end.
    std::size_t Room(std::size_t argRoom) const {
        return m_literalLength + m_placeholders * std::max(argRoom, kPlaceholderLength) + kBlock;
    }
    // The sentence written at to, which has Room for it, as WriteEach writes it; returns where it
    // ends. For a sentence written into another's placeholder. What lies past the end may be
    // written over.
    template <class WriteArg>
    char16_t* WriteAt(char16_t* to, const WriteArg& writeArg) const {
        const char16_t* const literals = m_literals.data();
        for (const Piece& piece : m_pieces) {
            to = CopyInBlocks(to, literals + piece.start, piece.length);
            if (piece.arg == kNoArg) {
                continue;
            }
            char16_t* const written = writeArg(to, piece.arg);
            to = written != nullptr
                     ? written
                     : CopyInBlocks(to, literals + piece.placeholder, kPlaceholderLength);
        }
        return to;
    }
    // The message's text as it stands, written at to with kBlock characters of room after it, as
    // WriteAt copies its pieces; returns where it ends.
    char16_t* CopyTextAt(char16_t* to) const {
        return CopyInBlocks(to, m_blocks.data(), m_text.size());
    }

private:
    // A run of the text as it is written, its %% made one percent sign, then the placeholder for
    // args[arg] that ends it, if any, whose own text is copied as it stands when there is no such
    // argument: one step a placeholder, not one for it and another for the text before it.
    struct Piece {
        std::size_t start = 0;  // of the run in m_literals
        std::size_t length = 0;
        std::size_t arg = kNoArg;
        std::size_t placeholder = 0;  // where the placeholder's own text is in m_literals
    };
    static constexpr std::size_t kNoArg = static_cast<std::size_t>(-1);
    static constexpr std::size_t kPlaceholderLength = 4;  // "%1$s"
    // The pieces are a few characters each: copied a block of eight at a time, a piece costs one
    // load and one store, where a loop a character ends in a branch that the processor guesses
    // wrong at about every other piece. That took a quarter off the panel of parts to buy, whose
    // lines are many such pieces.
    static constexpr std::size_t kBlock = 8;
    // The first block is copied whatever the length, as the room after each piece allows: most
    // pieces are shorter than a block, and then the copy takes no branch at all.
    static char16_t* CopyInBlocks(char16_t* to, const char16_t* from, std::size_t length) {
        std::memcpy(to, from, kBlock * sizeof(char16_t));
        for (std::size_t i = kBlock; i < length; i += kBlock) {
            std::memcpy(to + i, from + i, kBlock * sizeof(char16_t));
        }
        return to + length;
    }
    std::u16string m_text;
    // The text again with a block of nothing after it, so that a block copied from its end reads
    // no further than this.
    std::u16string m_blocks;
    // The runs of text as they are written, one after another, then the placeholders' own texts,
    // and a block of nothing after them.
    std::u16string m_literals;
    std::vector<Piece> m_pieces;
    std::size_t m_literalLength = 0;  // of the pieces that are no placeholder
    std::size_t m_placeholders = 0;
};
void AppendMessage(std::u16string& out, std::u16string_view message,
                   std::initializer_list<std::u16string_view> args);
std::u16string ComposeMessage(std::u16string_view message,
                              std::initializer_list<std::u16string_view> args = {});
