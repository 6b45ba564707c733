// The readout of a field: the exact value it stands for, then the parts to buy for a resistance
// or a power, and for a result a change has left behind the sentence that marks it. One builder
// for both ways a readout is made: asked for, for what the user typed or for a stale result, and
// written by a press together with the result's text.
#pragma once

#include <string_view>

#include "field_state.h"
#include "model_words.h"

// Writes how far a standard value lies from the value, in percent of it with one decimal, as the
// language writes a percentage ("+3.3 %", "\u22120.8 %"), or the word for exact where that rounds
// to nothing. Returns where it ends; the number has ten digits at the most, with a sign and a
// mark, and the language's percent sign around it.
inline constexpr std::size_t kDeviationNumberRoom = 13;
char16_t* WriteDeviation(char16_t* to, int tenths, const ModelWords& words);

// The field's readout, made now if it was not yet.
const ReadoutText& ReadoutOf(const ModelWords& words, Field field, const FieldState& state);

// Writes a press's result into the field: its text, the six digits it shows, and its readout,
// sharing the digits where they agree. The field is a fresh result after it.
void WriteSolved(const ModelWords& words, Field field, float solved, FieldState& state);
