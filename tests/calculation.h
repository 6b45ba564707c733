// The whole computation behind one Calculate press, from four field texts to four field texts,
// for tests, the fuzzer and the benchmark. The dialog does the same through its fields.
#pragma once

#include <array>
#include <string>

#include "solver/circuit.h"
#include "solver/quantity_text.h"

// Field texts in the order the dialog reads and writes them: watts, volts, ohms, amps.
using FieldTexts = std::array<std::u16string, 4>;

inline FieldTexts CalculateTexts(const FieldTexts& in) {
    CircuitQuantities q{ParseQuantity(in[0]), ParseQuantity(in[1]), ParseQuantity(in[2]),
                        ParseQuantity(in[3])};
    SolveCircuit(q);
    return {FormatQuantity(q.watts), FormatQuantity(q.volts), FormatQuantity(q.ohms),
            FormatQuantity(q.amps)};
}
