// Fuzzes the calculator model: the input is read as UTF-16 code units, cut into the four field
// texts at each U+FFFF, typed into the fields and calculated, under the decimal point or the
// comma as the input's length says. A Calculate writes two results or none; every result is a
// number with its field's unit that reads back as the value it shows; every readout of a value a
// field can hold reads back as that very value; an unknown value reads "unknown"; and a second
// Calculate changes nothing. A text reads alike with its points and commas swapped under the other
// mark, and every text, expressions included, reads in time linear in its length: some inputs are
// also read repeated to a length where a reader that went back over its text, or recursed along it,
// would run into the fuzzer's time-out or out of stack.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "solver/calculator.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Neither mark is favoured: swapping them in the text and in the reader reads alike.
void CheckMarksSwapAlike(const std::u16string& text, Field field) {
    std::u16string swapped = text;
    for (char16_t& c : swapped) {
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    }
    const QuantityReading a = ReadQuantity(text, field, DecimalMark::Point());
    const QuantityReading b = ReadQuantity(swapped, field, DecimalMark::Comma());
    Check(std::memcmp(&a.value, &b.value, sizeof a.value) == 0 && a.kind == b.kind &&
          a.end == b.end);
}

// Linear: about a millisecond for a million code units. Anything that goes back over the text
// for each group, digit or word takes minutes there instead.
void ReadRepeated(const std::u16string& text) {
    constexpr std::size_t kLength = std::size_t{1} << 20;
    if (text.empty()) {
        return;
    }
    std::u16string repeated;
    repeated.reserve(kLength + text.size());
    while (repeated.size() < kLength) {
        repeated += text;
    }
    const float value = ReadQuantity(repeated, Field::kOhms, DecimalMark::Point()).value;
    Check(std::fabs(value) <= std::numeric_limits<float>::max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::u16string, kFieldCount> texts;
    std::array<bool, kFieldCount> typed{};
    std::size_t field = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t unit = 0;
        std::memcpy(&unit, data + i, sizeof unit);
        if (unit == 0xFFFF) {
            field = (field + 1) % kFieldCount;
        } else {
            texts[field] += unit;
            typed[field] = true;
        }
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        CheckMarksSwapAlike(texts[i], kFields[i]);
    }
    // One input in 64, so that the fuzzer keeps its pace.
    if ((size * 2654435761u) % 64 == 0) {
        ReadRepeated(texts[0]);
    }

    const char16_t mark = size % 4 < 2 ? u'.' : u',';
    // Every language, so that its sentences are put together from any text too.
    static constexpr std::string_view kLanguages[] = {"en", "de",    "fr", "es",
                                                      "it", "pt_BR", "nl", "pl"};
    const std::string_view language = kLanguages[size / 4 % std::size(kLanguages)];
    Calculator c(mark, language);
    // Each field says "unknown" in its own words, which agree with its name.
    const Calculator fresh(mark, language);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (typed[i]) {
            c.Focus(kFields[i]);
            c.Edit(kFields[i], texts[i]);
            Check(!c.Status().empty());
            c.Leave(kFields[i]);
        }
    }
    c.Calculate();
    // The panel of parts to buy names a line for whatever the fields hold, and its lines are its
    // text.
    std::size_t lineLengths = 0;
    for (const PartsLine& line : c.PartsLines()) {
        Check(!line.text.empty() &&
              (line.bands.count == 0 || line.bands.count == 4 || line.bands.count == 5));
        lineLengths += line.text.size() + 1;
    }
    Check(lineLengths == c.Parts().size() + 1);

    int results = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field f = kFields[i];
        const std::u16string_view readout = c.Readout(f);
        if (c.IsResult(f)) {
            ++results;
            const std::u16string_view text = c.Text(f);
            const std::u16string_view unit = InfoOf(f).unit;
            Check(text[0] >= u'1' && text[0] <= u'9');
            Check(text.size() > unit.size() && text.ends_with(unit));
            // A result typed into its own field reads as a value that writes as the same text.
            const QuantityReading typed = ReadQuantity(text, f, c.Mark());
            Check(typed.kind == ReadingKind::kKnown &&
                  FormatQuantity(typed.value, unit, c.Mark()) == text);
        } else {
            Check(c.Text(f) == texts[i]);
            const float value = ReadQuantity(texts[i], f, c.Mark()).value;
            Check((value > 0.0f) == (readout != fresh.Readout(f)));
            if (value > 0.0f) {
                Check(ReadQuantity(readout, f, c.Mark()).value == value);
            }
        }
    }
    Check(results == 0 || results == 2);

    std::array<std::u16string, kFieldCount> first;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        first[i] = std::u16string(c.Text(kFields[i]));
    }
    c.Calculate();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        Check(c.Text(kFields[i]) == first[i]);
    }
    return 0;
}
