// The panel of parts to buy, under the fields: for the resistance the Ohms field shows, the
// nearest values of E12, E24 and E96 with their colour bands and, where the user set a current,
// the current each draws and the next value up that stays under it; the best pair of E24 values
// where no single one is exact; and for the power the Watts field shows, the rating to buy. A
// line each, in the model's language, and for the lines that name one resistor its bands, so
// that a back end only draws them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "colour_bands.h"
#include "field_state.h"
#include "model_words.h"
#include "parts_words.h"

// A line of the panel, and the bands of the resistor it names, for the drawing beside it.
struct PartsLine {
    std::u16string_view text;
    ColourBands bands;  // count 0 for a line that names no one resistor
};

class PartsPanel {
public:
    // Writes the panel for the fields as they are now.
    void Write(const ModelWords& words, const PartsWords& partsWords, const FieldStates& fields);

    // The lines, each ended by a line feed but the last.
    std::u16string_view Text() const { return m_text; }
    std::span<const PartsLine> Lines() const { return {m_lines.data(), m_count}; }

private:
    void StartLine();
    void EndLine(const ColourBands& bands);

    std::u16string m_text;
    std::array<PartsLine, 5> m_lines;  // E12, E24, E96, the pair and the rating at the most
    std::array<std::size_t, 5> m_starts{};
    std::size_t m_count = 0;
    // Kept from write to write, so that a press makes no room for them again.
    std::u16string m_line;
    std::u16string m_bands;
};
