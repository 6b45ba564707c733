/*
 * Writes a deviation in tenths of a percent as text, with the language's words around it. Make
 * stores the words first, because Write reads them, then fills one slot for each value from -130
 * to 130. WriteAt copies from these slots and calls Write for the rest.
 */
#include "deviation_texts.h"

#include <algorithm>
#include <cstring>

void DeviationTexts::Make(std::u16string_view before, std::u16string_view after,
                          std::u16string_view exact) {
    m_before = before;
    m_after = after;
    m_exact = exact;
    m_slots.clear();
    m_slots.reserve(2 * kSlotted + 1);
    // Room for the longest the words can make, read only up to what was written.
    std::u16string written(kNumberRoom + m_before.size() + m_after.size() + m_exact.size(), u'\0');
    for (int tenths = -kSlotted; tenths <= kSlotted; ++tenths) {
        const auto length =
            static_cast<std::size_t>(Write(written.data(), tenths) - written.data());
        Slot slot{};
        // One that does not fit is written on every press instead.
        if (length <= kRoom) {
            slot.length = static_cast<std::uint8_t>(length);
            std::memcpy(slot.text.data(), written.data(), length * sizeof(char16_t));
        }
        // Pushed even when left at length 0, so that tenths + kSlotted stays the index: -130 at 0,
        // 0 at 130.
        m_slots.push_back(slot);
    }
}

char16_t* DeviationTexts::Write(char16_t* to, int tenths) const {
    if (tenths == 0) {
        return std::copy(m_exact.begin(), m_exact.end(), to);
    }
    to = std::copy(m_before.begin(), m_before.end(), to);
    // Adding 1 before negating keeps the lowest int from overflowing.
    const unsigned magnitude =
        tenths > 0 ? static_cast<unsigned>(tenths) : static_cast<unsigned>(-(tenths + 1)) + 1u;
    *to++ = tenths > 0 ? u'+' : u'\u2212';
    unsigned whole = magnitude / 10;
    std::size_t wholeDigits = 1;
    for (unsigned rest = whole / 10; rest != 0; rest /= 10) {
        ++wholeDigits;
    }
    to += wholeDigits;
    // Filled backwards from the last digit: 125 tenths gives whole 12, so '2', then '1' before it.
    for (std::size_t i = 1; i <= wholeDigits; ++i) {
        to[-static_cast<std::ptrdiff_t>(i)] = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
    }
    *to++ = m_mark.Character();
    *to++ = static_cast<char16_t>(u'0' + magnitude % 10);
    return std::copy(m_after.begin(), m_after.end(), to);
}
