// The readout of a field: the exact value it stands for, then the parts to buy for a resistance
// or a power, and for a result a change has left behind the sentence that marks it. One builder
// for both ways a readout is made: asked for, for what the user typed or for a stale result, and
// written by a press together with the result's text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "deviation_texts.h"
#include "field_state.h"
#include "model_words.h"
#include "no_break.h"
#include "quantity_writer.h"

// Copies a text of a few characters to to, and returns where it ends: a call to the C library's
// memmove for each would cost more than the copy.
inline char16_t* CopyShort(std::u16string_view text, char16_t* to) {
    for (const char16_t c : text) {
        *to++ = c;
    }
    return to;
}

// Room for a value with its unit, as the writers of quantity_writer.h write it.
inline constexpr std::size_t kValueRoom = kWrittenRoom + 8;

// Room for any one placeholder that holds a value or how far a part lies from it.
inline std::size_t ValueArgRoom(const ModelWords& words) {
    return std::max({kValueRoom, words.percent.Room(DeviationTexts::kNumberRoom),
                     words.exact.Text().size(), DeviationTexts::kRoom});
}

// Writes a value with its unit at to, which has room for kWrittenRoom characters and the unit's,
// its number kept with its unit; returns where it ends.
inline char16_t* WriteValueAt(char16_t* to, Decimal value, std::u16string_view unit,
                              DecimalMark mark) {
    char16_t* const end =
        to + WriteDecimal(value, unit, std::span<char16_t>(to, kWrittenRoom + unit.size()), mark);
    KeepNumberWithUnit(to, end);
    return end;
}

// Makes the field's readout.
void MakeReadout(const ModelWords& words, Field field, const FieldState& state);

// The field's readout, made now if it was not yet. Most are asked for again once made: the
// call that makes one saved and restored its registers for those too.
inline const ReadoutText& ReadoutOf(const ModelWords& words, Field field, const FieldState& state) {
    if (!state.readout.made) {
        MakeReadout(words, field, state);
    }
    return state.readout;
}

// Writes a press's result into the field: its text, the six digits it shows, and its readout,
// sharing the digits where they agree. The field is a fresh result after it.
void WriteSolved(const ModelWords& words, Field field, float solved, FieldState& state);
