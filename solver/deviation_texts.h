// How far a standard part lies from the value, as the parts to buy write it: in percent of the
// value with one decimal, as the language writes a percentage ("+3.3 %", "\u22120.8 %"), or the
// word for exact where that rounds to nothing. The deviations the parts come to are written once
// for the language and the decimal mark: a readout of a resistance names two, and the panel of
// parts to buy up to five, on every press.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_mark.h"

class DeviationTexts {
public:
    explicit DeviationTexts(DecimalMark mark) : m_mark(mark) {}
    // Takes the language's words, and writes the slots in them: before and after are what it
    // writes around a percentage's number, exact its word for a part with no deviation.
    void Make(std::u16string_view before, std::u16string_view after, std::u16string_view exact);

    // Writes the deviation of tenths of a percent at to, which has room for kRoom characters, and
    // returns where it ends. Copied whole from its slot, a deviation costs a seventh of writing
    // it, and the nearest parts of E12 and E24 are within 13 %; beyond, or where a language's
    // words outgrow a slot, it is written.
    // Inline, the slot's copy saves and restores no registers for the writing it rarely needs.
    char16_t* WriteAt(char16_t* to, int tenths) const {
        if (tenths >= -kSlotted && tenths <= kSlotted && !m_slots.empty()) {
            const Slot& slot = m_slots[static_cast<std::size_t>(tenths + kSlotted)];
            if (slot.length != 0) {
                std::memcpy(to, slot.text.data(), sizeof(slot.text));
                return to + slot.length;
            }
        }
        return Write(to, tenths);
    }

    static constexpr std::size_t kRoom = 20;
    // The number has ten digits at the most, with a sign and a mark.
    static constexpr std::size_t kNumberRoom = 13;

private:
    char16_t* Write(char16_t* to, int tenths) const;

    struct Slot {
        std::array<char16_t, kRoom> text;
        std::uint8_t length;
    };
    static constexpr int kSlotted = 130;  // tenths from -130 to 130
    std::vector<Slot> m_slots;
    std::u16string m_before;
    std::u16string m_after;
    std::u16string m_exact;
    DecimalMark m_mark;
};
