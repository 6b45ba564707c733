// The whole computation behind one Calculate press, from four field texts to four field texts
// and their four readouts, for tests, the fuzzer and the benchmark. The dialog does the same
// through its fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "solver/circuit.h"
#include "solver/quantity_text.h"

// Field texts in the order the dialog reads and writes them: watts, volts, ohms, amps.
using FieldTexts = std::array<std::u16string, 4>;

inline constexpr std::array<std::u16string_view, 4> kFieldUnits = {kUnitWatts, kUnitVolts,
                                                                   kUnitOhms, kUnitAmps};

struct Calculation {
    CircuitQuantities solved;
    FieldTexts texts;     // written back with five decimals
    FieldTexts readouts;  // the solved values themselves, for people
};

inline Calculation Calculate(const FieldTexts& in) {
    Calculation c{
        {ParseQuantity(in[0]), ParseQuantity(in[1]), ParseQuantity(in[2]), ParseQuantity(in[3])},
        {},
        {}};
    SolveCircuit(c.solved);
    const std::array<float, 4> values{c.solved.watts, c.solved.volts, c.solved.ohms, c.solved.amps};
    for (std::size_t i = 0; i < 4; ++i) {
        c.texts[i] = FormatQuantity(values[i]);
        c.readouts[i] = FormatEngineering(values[i], kFieldUnits[i]);
    }
    return c;
}

inline FieldTexts CalculateTexts(const FieldTexts& in) {
    return Calculate(in).texts;
}
