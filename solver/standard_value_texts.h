// The values of E24 and E96 from 1 Ω up to the decade of 10 MΩ as the parts to buy name them,
// each number kept with its unit, written once for the decimal mark: the readout of a resistance
// names two of them, and the panel of parts to buy up to six, on every press.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "decimal_mark.h"
#include "standard_series.h"
#include "standard_values.h"

class StandardValueTexts {
public:
    explicit StandardValueTexts(DecimalMark mark);

    // Writes the value at to, with room for kWrittenRoom characters and the unit there, and
    // returns where it ends; a value of neither series or outside those decades is written as the
    // value's own writer does. Copied whole from its slot, a value takes 3 ns where its writer
    // takes 13, and a press names up to eight: that took about 40 ns off the press with the panel.
    // Inline, the slot's copy saves and restores no registers for the writing it rarely needs.
    char16_t* WriteAt(char16_t* to, const StandardValue& value) const {
        const Slot* slot = SlotOf(value);
        if (slot == nullptr || slot->length == 0) {
            return Write(to, value);
        }
        std::memcpy(to, slot->text.data(), sizeof(slot->text));
        return to + slot->length;
    }

    static constexpr std::size_t kRoom = 8;

private:
    struct Slot {
        std::array<char16_t, kRoom> text;
        std::uint8_t length;
    };
    static constexpr int kDecades = 8;  // 1 Ω to 10 MΩ and what lies above it in its decade

    // The value's slot, or none for a value of neither series or outside those decades.
    const Slot* SlotOf(const StandardValue& value) const {
        const std::uint32_t d = value.digits;
        if (d >= 10 && d < 100 && value.exponent >= -1 && value.exponent < kDecades - 1) {
            const std::size_t index = kE24Index[d - 10];
            if (kE24[index] == d) {
                return &m_e24[static_cast<std::size_t>(value.exponent + 1) * kE24.size() + index];
            }
        } else if (d >= 100 && d < 1000 && value.exponent >= -2 && value.exponent < kDecades - 2) {
            const std::size_t index = kE96Index[d - 100];
            if (kE96[index] == d) {
                return &m_e96[static_cast<std::size_t>(value.exponent + 2) * kE96.size() + index];
            }
        }
        return nullptr;
    }
    // Writes a value without a slot as the value's own writer does.
    char16_t* Write(char16_t* to, const StandardValue& value) const;
    std::vector<Slot> m_e24;
    std::vector<Slot> m_e96;
    DecimalMark m_mark;
};
