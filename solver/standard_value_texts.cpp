/*
 * Writes the E24 and E96 values of eight decades once, at construction, so that later calls copy
 * finished text and only a value without one is written anew.
 */
#include "standard_value_texts.h"

#include <cstring>
#include <span>

#include "readout.h"
#include "standard_series.h"

StandardValueTexts::StandardValueTexts(DecimalMark mark) : m_mark(mark) {
    const auto fill = [mark](std::vector<Slot>& slots, const auto& series, int firstExponent) {
        // SlotOf counts on decades outside, series inside: 470 Ω, 47 and 1, is slot (1 + 1) x 24 +
        // 16 = 64.
        for (int decade = 0; decade < kDecades; ++decade) {
            for (const std::uint32_t digits : series) {
                std::array<char16_t, kWrittenRoom + kUnitOhms.size()> written{};
                const char16_t* end =
                    WriteValueAt(written.data(), {digits, firstExponent + decade}, kUnitOhms, mark);
                Slot slot{};
                const auto length = static_cast<std::size_t>(end - written.data());
                // Every value of these decades fits its slot; one that did not would be written.
                if (length <= kRoom) {
                    slot.length = static_cast<std::uint8_t>(length);
                    std::memcpy(slot.text.data(), written.data(), length * sizeof(char16_t));
                }
                // Pushed even at length 0, or every later slot would miss its index.
                slots.push_back(slot);
            }
        }
    };
    // 10 x 10^-1 and 100 x 10^-2 are both 1 Ω, the start SlotOf assumes.
    fill(m_e24, kE24, -1);
    fill(m_e96, kE96, -2);
}

char16_t* StandardValueTexts::Write(char16_t* to, const StandardValue& value) const {
    return WriteValueAt(to, {value.digits, value.exponent}, kUnitOhms, m_mark);
}
