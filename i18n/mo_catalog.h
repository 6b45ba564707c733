// A reader of GNU gettext's compiled message catalogues (.mo files), as msgfmt writes them, over
// bytes held in memory. The program compiles its catalogues in and reads no files, and Debian has
// no gettext runtime for every platform the program is built for, so it reads them itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The layout, as the gettext manual gives it: a header of 32-bit words in the writer's byte
// order (the magic number 0x950412de tells which), a revision, the number of strings N, the
// offsets of two tables of N (length, offset) pairs, originals and translations, and the size
// and offset of a hash table. Each string is stored with a NUL after its length. The originals
// are sorted bytewise; a message with a context is stored as context, 0x04, msgid.
//
// Everything is checked once, when the catalogue is opened: the header, both tables, and every
// string's extent and its NUL, within the bytes given, and that the originals are sorted. A
// catalogue that fails any check is empty, so that the program speaks English rather than read
// past its end or find the wrong sentence. Look-ups are a binary search over the sorted
// originals: a few comparisons for the program's few hundred messages, and the hash table, a
// second structure to check for no gain, is not read at all.
//
// A plural entry is found by its singular msgid and gives its first form, as gettext() does for
// it; the program has no sentence whose words depend on a count.
class MoCatalog {
public:
    // An empty catalogue: every look-up finds nothing.
    MoCatalog() = default;
    // Opens the catalogue in mo, which must outlive it; empty when mo is not a sound catalogue.
    explicit MoCatalog(std::span<const unsigned char> mo);

    bool Empty() const { return m_count == 0; }
    // How many messages it holds, the header entry included.
    std::size_t Size() const { return m_count; }
    // The i-th message's key and translation, in the catalogue's order; each up to its first NUL.
    std::string_view Original(std::size_t i) const;
    std::string_view Translated(std::size_t i) const;

    // The translation of msgid, or of msgid in context when context is not empty; empty when the
    // catalogue has none (an empty translation counts as none).
    std::string_view Find(std::string_view msgid) const { return Find({}, msgid); }
    std::string_view Find(std::string_view context, std::string_view msgid) const;
    // The header entry, the translation of the empty msgid: "Language: de\n" and the like.
    std::string_view Header() const { return Find({}, {}); }

private:
    std::uint32_t Word(std::size_t offset) const;
    // The string that the i-th (length, offset) pair of the table at offset table describes, up
    // to its first NUL.
    std::string_view StringAt(std::uint32_t table, std::size_t i) const;
    bool Check();

    std::span<const unsigned char> m_data;
    bool m_bigEndian = false;
    std::size_t m_count = 0;
    std::uint32_t m_originals = 0;     // offset of the originals' table
    std::uint32_t m_translations = 0;  // offset of the translations' table
};
