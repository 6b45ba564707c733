// Writing a quantity's value as the program shows it: a result in a field, rounded to six
// significant digits, and a readout for people, with the shortest digits that read back as the
// very float. Both in engineering form with an SI prefix, and past the prefixes in scientific
// form; both with the user's decimal mark and independent of the process locale.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "decimal.h"
#include "decimal_mark.h"
#include "fields.h"

// The value as a field shows it: rounded once to six significant digits, ties to even, trailing
// zeros dropped. None for a value that is not known.
Decimal SixDigitsOf(float value);

// A result as the program writes it into a field: the exact value rounded once to six significant
// digits, ties to even, with an SI prefix so that 1 <= mantissa < 1000, trailing zeros dropped,
// and the unit ("2.55319 mA", "4.7 kΩ"). Outside 1e-15 to 1e21 it is scientific, trailing zeros
// dropped alike ("4.65661e-19 A", "5e-19 A"). The field reader reads it back as the float
// nearest to the written decimal. A value that is not known (zero, negative, NaN, infinite) gives
// an empty text.
std::u16string FormatQuantity(float value, std::u16string_view unit, DecimalMark mark);

// A readout of the exact value for people: the shortest digits that read back as the same float,
// in the same engineering form ("330 µA", "4.7 kΩ", "2.5531915 mA"); outside 1e-15 to 1e21 the
// shortest scientific form ("1e-27 W"). The field reader reads every readout of a normal float
// back as that float. A value that is not known gives an empty text.
std::u16string FormatEngineering(float value, std::u16string_view unit, DecimalMark mark);

// What FormatQuantity and FormatEngineering write, before the unit, at the most.
inline constexpr std::size_t kWrittenRoom = 24;

// FormatQuantity and FormatEngineering written in place, without the heap: the calculator writes
// results and readouts on every press and every key. out must hold kWrittenRoom characters and
// the unit; returns how many were written, 0 for a value that is not known. Every writer puts the
// user's mark where the point goes, so that what it writes reads back under that mark.
std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out,
                          DecimalMark mark);
std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out,
                             DecimalMark mark);

// A result's texts at once, sharing the digits where they agree: its FormatQuantity text into
// text, returning its length; its FormatEngineering readout into readout; and the six-digit
// decimal the text shows.
struct WrittenResult {
    std::size_t textLength = 0;
    std::size_t readoutLength = 0;
    Decimal shown;
};
WrittenResult WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                          std::span<char16_t> readout, DecimalMark mark);

// The unit of a dimension, written in volts and amperes: "V²", "1/A", "V/A²", "V·A²", "1/(V·A)";
// "1" for a plain number.
std::u16string UnitOf(Dimension dimension);

// A decimal with at most six significant digits, written as FormatQuantity writes the float
// nearest to it (for every normal float): "4.75 kΩ" for 475 and 1.
std::size_t WriteDecimal(Decimal decimal, std::u16string_view unit, std::span<char16_t> out,
                         DecimalMark mark);
