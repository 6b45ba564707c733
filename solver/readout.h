// The readout of a field: the exact value it stands for, then the parts to buy for a resistance
// or a power, and for a result a change has left behind the sentence that marks it. One builder
// for both ways a readout is made: asked for, for what the user typed or for a stale result, and
// written by a press together with the result's text.
#pragma once

#include "field_state.h"
#include "model_words.h"

// The field's readout, made now if it was not yet.
const ReadoutText& ReadoutOf(const ModelWords& words, Field field, const FieldState& state);

// Writes a press's result into the field: its text, the six digits it shows, and its readout,
// sharing the digits where they agree. The field is a fresh result after it.
void WriteSolved(const ModelWords& words, Field field, float solved, FieldState& state);
