// What the status line under the buttons says, composed from the model's words and its fields: at
// start, while a field has the focus, and after a Calculate that solved or could not.
#pragma once

#include <string>

#include "field_state.h"
#include "model_words.h"

// At start and after Clear: what to type.
std::u16string StartStatus(const ModelWords& words);

// While the field has the focus: "Label: " and what the field stands for, and which results a
// change has left behind.
std::u16string FocusStatus(const ModelWords& words, const FieldStates& fields, Field field);

// After a Calculate that had fewer than two known values of the user's: what is missing, and why
// each value the user typed does not count.
std::u16string NotSolvedStatus(const ModelWords& words, const FieldStates& fields);

// After a Calculate that solved from first and second, said before it writes its results: which
// pair it solved from, what the reader left of those two values, and which values of the user's
// the results write over. Into status, whose room a press keeps.
void WriteSolvedStatus(std::u16string& status, const ModelWords& words, const FieldStates& fields,
                       Field first, Field second);
