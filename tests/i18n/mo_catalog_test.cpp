// The .mo reader: catalogues built here byte by byte in both byte orders, and the ones msgfmt
// wrote for the tests, read as written; damaged ones read as empty, never past their end.
#include "i18n/mo_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "translation_samples.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Keys and translations may hold NULs, as the plural sample does, so the tests handle them by
// length and never as C strings.
struct Entry {
    std::string key;  // msgid, or context, 0x04, msgid
    std::string translation;
};

// Tests fill this by position, as {bigEndian, hashSize, revision}, so the order of the fields
// matters. Fields left out keep their defaults: {true, 3} is big-endian with three hash slots and
// revision 0.
struct Layout {
    bool bigEndian = false;
    std::uint32_t hashSize = 0;  // 0 for no hash table
    std::uint32_t revision = 0;
};

// Where BuildCatalog puts each part, for the tests that damage one.
constexpr std::size_t kOriginalsTable = 28;
// The originals' table follows the 28-byte header, with 8 bytes for each entry: a length word,
// then an offset word. The translations' table starts where it ends, so seven entries put it at 28
// + 56 = 84.
std::size_t TranslationsTable(std::size_t count) {
    return kOriginalsTable + 8 * count;
}

// Overwrites four bytes already there, so at + 4 must not exceed the size. 0x950412de becomes de
// 12 04 95 in little-endian order and 95 04 12 de in big-endian.
void PutWord(Bytes& bytes, std::size_t at, std::uint32_t word, bool bigEndian) {
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes[at + i] = static_cast<unsigned char>(word >> shift);
    }
}

// A catalogue laid out as msgfmt lays one out: the header, the two tables, the hash table (of
// empty slots: the reader does not use it), then each string with its NUL. Entries are sorted
// first, as the format requires.
Bytes BuildCatalog(std::vector<Entry> entries, Layout layout = {}) {
    // std::string compares bytes as unsigned and over the whole length, NULs included. The
    // header's empty key therefore comes first, and "Clear" comes before "button". The list was
    // passed by value, so the caller's order stays as it was.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    const std::size_t n = entries.size();
    // The seven samples put this at 84 + 56 = 140. Their strings start there too without a hash
    // table, or at 184 with 11 slots of four bytes.
    const std::size_t hashAt = TranslationsTable(n) + 8 * n;
    std::size_t stringsAt = hashAt + 4 * std::size_t{layout.hashSize};
    // Zero-filled up to the strings, which leaves the hash slots empty without writing them. The
    // strings are appended after this.
    Bytes bytes(stringsAt);
    const auto word = [&](std::size_t at, std::uint32_t w) {
        PutWord(bytes, at, w, layout.bigEndian);
    };
    word(0, 0x950412de);
    word(4, layout.revision);
    word(8, static_cast<std::uint32_t>(n));
    word(12, kOriginalsTable);
    word(16, static_cast<std::uint32_t>(TranslationsTable(n)));
    word(20, layout.hashSize);
    word(24, static_cast<std::uint32_t>(hashAt));
    // Writes the descriptor before it appends the string, because the current size is the offset
    // at which the string will start. The length leaves out the closing NUL. Descriptors are
    // reached by index, so they stay valid when the vector reallocates.
    const auto put = [&](std::size_t descriptor, const std::string& s) {
        word(descriptor, static_cast<std::uint32_t>(s.size()));
        word(descriptor + 4, static_cast<std::uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.push_back(0);
    };
    // All the originals go in before any translation, so the file's last byte is the NUL of the
    // last translation. One of the damage cases below cuts off that byte.
    for (std::size_t i = 0; i < n; ++i) {
        put(kOriginalsTable + 8 * i, entries[i].key);
    }
    for (std::size_t i = 0; i < n; ++i) {
        put(TranslationsTable(n) + 8 * i, entries[i].translation);
    }
    return bytes;
}

const std::vector<Entry>& SampleEntries() {
    // The context keys are split after \x04 because a hex escape takes every hex digit that
    // follows, and the C of "Clear" is one. The plural strings give their lengths, 21 and 19,
    // because construction from a bare literal would stop at the first NUL.
    static const std::vector<Entry> entries = {
        {"", "Language: de\nContent-Type: text/plain; charset=UTF-8\n"},
        {"Type two values.", "Geben Sie zwei Werte ein."},
        {"button\x04"
         "Clear",
         "L\xc3\xb6schen"},
        {"state\x04"
         "Clear",
         "Leer"},
        {"Clear", "Klar"},
        {"Untranslated", ""},
        // A plural entry: its singular msgid, its forms after NULs.
        {std::string("one value\0%1$s values", 21), std::string("ein Wert\0%1$s Werte", 19)},
    };
    return entries;
}

// An ASSERT that fails here leaves only this helper; the calling test goes on. The size expected
// counts all seven entries, including the header and the untranslated one.
void ExpectSampleLookups(const MoCatalog& catalog) {
    ASSERT_FALSE(catalog.Empty());
    EXPECT_EQ(catalog.Size(), SampleEntries().size());
    EXPECT_EQ(catalog.Find("Type two values."), "Geben Sie zwei Werte ein.");
    EXPECT_EQ(catalog.Find("button", "Clear"), "L\xc3\xb6schen");
    EXPECT_EQ(catalog.Find("state", "Clear"), "Leer");
    EXPECT_EQ(catalog.Find("Clear"), "Klar");
    EXPECT_EQ(catalog.Header(), "Language: de\nContent-Type: text/plain; charset=UTF-8\n");
    // The stored key goes on after a NUL with the plural msgid. A lookup matches the part before
    // that NUL and gives the first form only.
    EXPECT_EQ(catalog.Find("one value"), "ein Wert");
    // Not there: another context, a context as a msgid, a prefix, an extension, an empty
    // translation.
    EXPECT_EQ(catalog.Find("menu", "Clear"), "");
    EXPECT_EQ(catalog.Find("button"), "");
    EXPECT_EQ(catalog.Find("button\x04"), "");
    EXPECT_EQ(catalog.Find("Type two values"), "");
    EXPECT_EQ(catalog.Find("Type two values.!"), "");
    EXPECT_EQ(catalog.Find("Untranslated"), "");
    // These ten bytes do begin the stored plural key, but a msgid that itself contains the NUL
    // must not match.
    EXPECT_EQ(catalog.Find(std::string_view("one value\0", 10)), "");
}

TEST(MoCatalog, ReadsEitherByteOrderWithOrWithoutAHashTable) {
    for (const bool bigEndian : {false, true}) {
        for (const std::uint32_t hashSize : {0u, 11u}) {
            SCOPED_TRACE(testing::Message() << "big-endian " << bigEndian << ", hash " << hashSize);
            // Held in a variable because the catalogue's strings point into these bytes, which
            // must outlive it.
            const Bytes bytes = BuildCatalog(SampleEntries(), {bigEndian, hashSize});
            ExpectSampleLookups(MoCatalog(bytes));
        }
    }
}

TEST(MoCatalog, ReadsAMinorRevisionAndTheOrderOfItsEntries) {
    // Revision 1 has a major part of 0 in its upper 16 bits and a minor part of 1, and still
    // opens. The damage case with 0x10000 has a major part of 1 and must not.
    const Bytes bytes = BuildCatalog(SampleEntries(), {false, 0, 1});
    const MoCatalog catalog(bytes);
    ExpectSampleLookups(catalog);
    EXPECT_EQ(catalog.Original(0), "");
    EXPECT_EQ(catalog.Original(1), "Clear");
    EXPECT_EQ(catalog.Translated(1), "Klar");
}

// The 2000 entries sort by bytes, not by number: "message 10" comes before "message 2". The
// lookups with an "x" added fall between real keys, where a search that stops at a near match
// would give a wrong answer. This catalogue has neither a header entry nor a hash table.
TEST(MoCatalog, FindsEveryEntryOfALargeCatalogue) {
    std::vector<Entry> entries;
    for (int i = 0; i < 1000; ++i) {
        entries.push_back({"message " + std::to_string(i), "translation " + std::to_string(i)});
        entries.push_back(
            {"ctx\x04message " + std::to_string(i), "in context " + std::to_string(i)});
    }
    const Bytes bytes = BuildCatalog(entries);
    const MoCatalog catalog(bytes);
    ASSERT_EQ(catalog.Size(), entries.size());
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(catalog.Find("message " + n), "translation " + n);
        ASSERT_EQ(catalog.Find("ctx", "message " + n), "in context " + n);
        ASSERT_EQ(catalog.Find("message " + n + "x"), "");
    }
}

TEST(MoCatalog, AnEmptyCatalogueFindsNothing) {
    const MoCatalog none;
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Find("Clear"), "");
    EXPECT_EQ(none.Header(), "");
    // A well-formed file of 28 bytes with no entries. Empty() is true for it as well, so it does
    // not tell a damaged catalogue from one without entries.
    const Bytes bytes = BuildCatalog({});
    const MoCatalog empty(bytes);
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Find(""), "");
}

// The catalogues msgfmt wrote for the tests: as it writes them (this machine's byte order, with a
// hash table), and big-endian without one.
TEST(MoCatalog, ReadsWhatMsgfmtWrote) {
    for (const auto& catalogs : {SampleCatalogs(), SampleCatalogsBigEndian()}) {
        ASSERT_FALSE(catalogs.empty());
        for (const CompiledCatalog& compiled : catalogs) {
            SCOPED_TRACE(compiled.language);
            const MoCatalog catalog(compiled.mo);
            ASSERT_FALSE(catalog.Empty());
            // The newline is part of the search, so that "pt" would not be satisfied by a header
            // that says "pt_BR".
            EXPECT_NE(catalog.Header().find("Language: " + std::string(compiled.language) + "\n"),
                      std::string_view::npos);
            EXPECT_NE(catalog.Find("button", "Clear"), catalog.Find("state", "Clear"));
            EXPECT_NE(catalog.Find("Type two values."), "");
            // These catalogues hold "Clear" only under a context, unlike the samples above, where
            // the plain msgid has a translation of its own.
            EXPECT_EQ(catalog.Find("Clear"), "");
        }
    }
    // Comparing by index works because both files keep their entries sorted. It also relies on
    // both lists starting with the same language.
    const MoCatalog little(SampleCatalogs()[0].mo);
    const MoCatalog big(SampleCatalogsBigEndian()[0].mo);
    ASSERT_EQ(little.Size(), big.Size());
    for (std::size_t i = 0; i < little.Size(); ++i) {
        EXPECT_EQ(little.Original(i), big.Original(i));
        EXPECT_EQ(little.Translated(i), big.Translated(i));
    }
}

// A catalogue being damaged, in its own byte order.
struct Damaged {
    Bytes bytes;
    bool bigEndian;
    std::size_t count;  // its number of entries

    void Set(std::size_t at, std::uint32_t word) { PutWord(bytes, at, word, bigEndian); }
    // The inverse of PutWord. Each byte is widened to an unsigned 32-bit word before the shift, so
    // that a high byte of 0x80 or more does not reach the sign bit of an int.
    std::uint32_t Get(std::size_t at) const {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            word |= std::uint32_t{bytes[at + i]} << (bigEndian ? 24 - 8 * i : 8 * i);
        }
        return word;
    }
    // The size as it is now, after whatever a damage has already cut off.
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }
};

// A plain function pointer takes only lambdas without captures, so everything a damage needs, the
// entry count included, travels in Damaged.
struct Damage {
    const char* what;
    void (*apply)(Damaged& c);
};

// The descriptor of the second original, the first after the header's.
constexpr std::size_t kSecond = kOriginalsTable + 8;

TEST(MoCatalog, ADamagedCatalogueIsEmpty) {
    const Damage damages[] = {
        {"nothing at all", [](Damaged& c) { c.bytes.clear(); }},
        {"a header cut short", [](Damaged& c) { c.bytes.resize(27); }},
        {"only a header", [](Damaged& c) { c.bytes.resize(28); }},
        {"another magic number", [](Damaged& c) { c.Set(0, 0x950412df); }},
        {"a major revision", [](Damaged& c) { c.Set(4, 0x10000); }},
        {"N huge", [](Damaged& c) { c.Set(8, 0xFFFFFFFF); }},
        {"N more than the bytes can describe", [](Damaged& c) { c.Set(8, c.Size() / 16 + 1); }},
        {"N one more than the translations' table holds",
         [](Damaged& c) {
             // Eight entries need 64 bytes, but the table is moved to 56 bytes before the end, so
             // the eighth descriptor lies just outside.
             c.Set(8, static_cast<std::uint32_t>(c.count + 1));
             c.Set(16, c.Size() - 8 * static_cast<std::uint32_t>(c.count));
         }},
        {"the originals' table past the end", [](Damaged& c) { c.Set(12, c.Size()); }},
        {"the originals' table running past the end", [](Damaged& c) { c.Set(12, c.Size() - 4); }},
        {"the translations' table far past the end", [](Damaged& c) { c.Set(16, 0xFFFFFFF8); }},
        {"a string's offset past the end",
         [](Damaged& c) { c.Set(TranslationsTable(c.count) + 12, c.Size()); }},
        {"a string's length past the end", [](Damaged& c) { c.Set(kSecond, c.Size()); }},
        {"an offset and a length that wrap in 32 bits",
         [](Damaged& c) {
             // 0x20 + 0xFFFFFFF0 is 0x100000010, which 32 bits cut to 0x10, a place inside the
             // file. Only a check that does not wrap sees that the string is outside.
             c.Set(kSecond, 0x20);
             c.Set(kSecond + 4, 0xFFFFFFF0);
         }},
        {"the last string's NUL cut off", [](Damaged& c) { c.bytes.pop_back(); }},
        {"a NUL overwritten",
         [](Damaged& c) { c.bytes[c.Get(kSecond + 4) + c.Get(kSecond)] = 'x'; }},
        {"the originals out of order",
         [](Damaged& c) {
             // Swaps the descriptors of "Clear" and "Type two values.". Each still names a whole
             // string with its NUL, so the order is the only thing wrong.
             const std::uint32_t second = c.Get(kSecond + 4);
             c.Set(kSecond + 4, c.Get(kSecond + 12));
             c.Set(kSecond + 12, second);
             const std::uint32_t length = c.Get(kSecond);
             c.Set(kSecond, c.Get(kSecond + 8));
             c.Set(kSecond + 8, length);
         }},
        {"an original twice",
         [](Damaged& c) {
             // Both descriptors now name the same bytes. Equal neighbours are refused too: the
             // keys must strictly ascend.
             c.Set(kSecond + 8, c.Get(kSecond));
             c.Set(kSecond + 12, c.Get(kSecond + 4));
         }},
    };
    for (const bool bigEndian : {false, true}) {
        const Bytes good = BuildCatalog(SampleEntries(), {bigEndian, 3});
        // Shows that the undamaged bytes open, so that an empty catalogue below is the work of the
        // damage.
        ASSERT_FALSE(MoCatalog(good).Empty());
        for (const Damage& damage : damages) {
            SCOPED_TRACE(testing::Message() << damage.what << ", big-endian " << bigEndian);
            // Copies the good bytes, so damages do not add up from one case to the next.
            Damaged damaged{good, bigEndian, SampleEntries().size()};
            damage.apply(damaged);
            const MoCatalog catalog(damaged.bytes);
            EXPECT_TRUE(catalog.Empty());
            EXPECT_EQ(catalog.Find("Type two values."), "");
            EXPECT_EQ(catalog.Header(), "");
        }
    }
}

// Random cuts, bit flips and words set to edge values, in a catalogue msgfmt wrote: whatever
// opens, every string it gives lies within the bytes, and looking up never reads past them (the
// sanitizer build checks each read).
TEST(MoCatalog, DamageAtRandomNeverReadsOutside) {
    const std::span<const unsigned char> source = SampleCatalogs()[0].mo;
    const Bytes good(source.begin(), source.end());
    // The seed is fixed, so a round that fails comes back when the same build runs again.
    std::mt19937 random(20240611);
    const std::uint32_t edges[] = {0,
                                   1,
                                   0x7FFFFFFF,
                                   0x80000000,
                                   0xFFFFFFFF,
                                   static_cast<std::uint32_t>(good.size()),
                                   static_cast<std::uint32_t>(good.size() - 1)};
    // Counts the catalogues that still open. Without it the test could pass with every round
    // refused and no string checked.
    int opened = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes = good;
        switch (random() % 3) {
            case 0:
                // The + 1 lets the cut leave anything from no bytes to the whole file.
                bytes.resize(random() % (bytes.size() + 1));
                break;
            case 1:
                for (unsigned flips = 1 + random() % 4; flips > 0; --flips) {
                    bytes[random() % bytes.size()] ^=
                        static_cast<unsigned char>(1u << random() % 8);
                }
                break;
            default:
                // Picks a word on a four-byte boundary; dividing the size first keeps all four
                // bytes inside. The 7 is the number of edges and must follow that list. The byte
                // order is drawn too, so some values land reversed.
                PutWord(bytes, 4 * (random() % (bytes.size() / 4)), edges[random() % 7],
                        random() % 2 == 0);
                break;
        }
        const MoCatalog catalog(bytes);
        const auto inside = [&bytes](std::string_view s) {
            const auto* begin = reinterpret_cast<const char*>(bytes.data());
            // An empty view passes wherever it points, since a lookup that finds nothing need not
            // point into the bytes.
            return s.empty() || (s.data() >= begin && s.data() + s.size() <= begin + bytes.size());
        };
        opened += catalog.Empty() ? 0 : 1;
        for (std::size_t i = 0; i < catalog.Size(); ++i) {
            ASSERT_TRUE(inside(catalog.Original(i)) && inside(catalog.Translated(i)));
        }
        for (const Message& m : kSampleMessages) {
            ASSERT_TRUE(inside(catalog.Find(m.context, m.id)));
        }
        ASSERT_TRUE(inside(catalog.Header()));
    }
    // Most damage falls in the strings, which still open.
    EXPECT_GT(opened, 1000);
}

}  // namespace
