#include "mo_catalog.h"

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;  // the words up to the hash table's offset
constexpr std::size_t kDescriptorSize = 8;

// Compares a stored key bytewise with the key of msgid in context: context, 0x04, msgid, or
// msgid alone when context is empty. Like strcmp, which is how msgfmt sorts the originals.
int CompareKey(std::string_view key, std::string_view context, std::string_view msgid) {
    if (!context.empty()) {
        if (const int c = key.substr(0, context.size()).compare(context); c != 0) {
            return c;
        }
        key.remove_prefix(context.size());
        if (key.empty()) {
            return -1;
        }
        if (key.front() != '\x04') {
            return static_cast<unsigned char>(key.front()) < 0x04 ? -1 : 1;
        }
        key.remove_prefix(1);
    }
    return key.compare(msgid);
}

}  // namespace

MoCatalog::MoCatalog(std::span<const unsigned char> mo) : m_data(mo) {
    if (!Check()) {
        *this = MoCatalog();
    }
}

std::uint32_t MoCatalog::Word(std::size_t offset) const {
    const unsigned char* p = m_data.data() + offset;
    if (m_bigEndian) {
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
               p[3];
    }
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

std::string_view MoCatalog::StringAt(std::uint32_t table, std::size_t i) const {
    const std::size_t descriptor = table + i * kDescriptorSize;
    const std::string_view s(reinterpret_cast<const char*>(m_data.data()) + Word(descriptor + 4),
                             Word(descriptor));
    return s.substr(0, s.find('\0'));
}

bool MoCatalog::Check() {
    // In 64 bits, so that no sum of 32-bit words can wrap, whatever the width of size_t.
    const std::uint64_t size = m_data.size();
    if (size < kHeaderSize) {
        return false;
    }
    m_bigEndian = false;
    if (Word(0) != kMagic) {
        m_bigEndian = true;
        if (Word(0) != kMagic) {
            return false;
        }
    }
    // The major revision is the high half; the minor revisions only add to the header.
    if (Word(4) >> 16 != 0) {
        return false;
    }
    const std::uint64_t count = Word(8);
    m_originals = Word(12);
    m_translations = Word(16);
    if (m_originals + count * kDescriptorSize > size ||
        m_translations + count * kDescriptorSize > size) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        for (const std::uint64_t descriptor :
             {m_originals + i * kDescriptorSize, m_translations + i * kDescriptorSize}) {
            const std::uint64_t length = Word(descriptor);
            const std::uint64_t offset = Word(descriptor + 4);
            if (offset + length >= size || m_data[offset + length] != 0) {
                return false;
            }
        }
    }
    m_count = count;
    for (std::size_t i = 1; i < m_count; ++i) {
        if (!(Original(i - 1) < Original(i))) {
            return false;
        }
    }
    return true;
}

std::string_view MoCatalog::Original(std::size_t i) const {
    return StringAt(m_originals, i);
}

std::string_view MoCatalog::Translated(std::size_t i) const {
    return StringAt(m_translations, i);
}

std::string_view MoCatalog::Find(std::string_view context, std::string_view msgid) const {
    std::size_t low = 0;
    std::size_t high = m_count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int c = CompareKey(Original(middle), context, msgid);
        if (c == 0) {
            return Translated(middle);
        }
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {};
}
