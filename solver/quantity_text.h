// Conversion between the text of a quantity field and its single-precision value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "decimal.h"
#include "fields.h"

// Smallest and largest magnitudes a field can hold. Together they keep every product and quotient
// the solver forms finite and normal, so every result can be written back as a plain number.
inline constexpr float kLargestQuantity = 2147483647.0f;  // rounds to 2^31
inline constexpr int kSmallestQuantityExponent = -9;      // magnitudes below 1e-9 read as 0

// How a field's text read, so that what was made of it can be told to the person who typed it.
enum class ReadingKind {
    kEmpty,        // nothing but blanks
    kNoNumber,     // no complete number or expression at the start
    kNotPositive,  // zero, or a negative value
    kBelowFloor,   // a positive magnitude below 1e-9, read as 0
    kAboveCap,     // a magnitude above 2147483647, read as 0: no value is better than a wrong one
    kKnown,        // a value the solver can use
};

struct QuantityReading {
    float value;       // what the text stands for; +0 for what is not a number in range
    ReadingKind kind;  // why the value is what it is
    // Where what was read ends; what follows is ignored.
    std::size_t end;
    // A known value of at most six significant digits, as digits x 10^exponent; digits is 0 for
    // any other. Such a decimal is the shortest that reads back as its float, so its readout
    // needs no conversion.
    std::uint32_t digits = 0;
    int exponent = 0;
};

// Reads the leading decimal number of a text the way an electronics person writes it: blanks, a
// sign, digits in groups of three or not ("10 000", "1,500"), an optional fraction after a point
// or a comma ("1.5", "1,5") and exponent, then an optional SI prefix ("4.7k", "220 mA",
// "2 megohm"); or the resistor code, a prefix letter or R in place of the point ("4k7", "R47").
// Anything after that is ignored. The point is the decimal mark; a comma groups digits where it
// can ("1,500" is 1500) and otherwise is a decimal mark too ("1,5"). Text without a number, and
// magnitudes below 1e-9 or above 2147483647, read as +0 (unknown). The exact decimal times its
// prefix is rounded once to the nearest float, ties to even, however many digits it has. Takes
// time linear in the text's length, and does not depend on the process locale.
QuantityReading ReadQuantity(std::u16string_view text);

// The value alone of ReadQuantity.
float ParseQuantity(std::u16string_view text);

// Reads a field's text: an expression of numbers as ReadQuantity reads them, each with an
// optional unit of the field's own ("5 V - 0.7 V"), joined by + - * / and the parallel operator
// || (a x b / (a + b)), with parentheses and signs; the longest complete expression at the start
// counts, and what follows it is ignored. decimalMark is the user's, '.' or ','; the other mark
// groups digits where it can ("1.500,25" under a comma). An expression of one number reads bit
// for bit as that number alone; one with operators is worked out in double and rounded once to
// float, after the range is checked on the double result. Linear in the text's length.
QuantityReading ReadQuantity(std::u16string_view text, Field field, char16_t decimalMark);

// The value as a field shows it: rounded once to six significant digits, ties to even, trailing
// zeros dropped. None for a value that is not known.
Decimal SixDigitsOf(float value);

// A result as the program writes it into a field: the exact value rounded once to six significant
// digits, ties to even, with an SI prefix so that 1 <= mantissa < 1000, trailing zeros dropped,
// and the unit ("2.55319 mA", "4.7 kΩ"). Outside 1e-15 to 1e21 it is six-digit scientific
// ("4.65661e-19 A"). ParseQuantity reads it back as the float nearest to the written decimal.
// A value that is not known (zero, negative, NaN, infinite) gives an empty text.
std::u16string FormatQuantity(float value, std::u16string_view unit, char16_t decimalMark = u'.');

// A readout of the exact value for people: the shortest digits that read back as the same float,
// in the same engineering form ("330 µA", "4.7 kΩ", "2.5531915 mA"); outside 1e-15 to 1e21 the
// shortest scientific form ("1e-27 W"). ParseQuantity reads every readout of a positive field
// value back as that value. A value that is not known gives an empty text.
std::u16string FormatEngineering(float value, std::u16string_view unit,
                                 char16_t decimalMark = u'.');

// What FormatQuantity and FormatEngineering write, before the unit, at the most.
inline constexpr std::size_t kWrittenRoom = 24;

// FormatQuantity and FormatEngineering written in place, without the heap: the calculator writes
// results and readouts on every press and every key. out must hold kWrittenRoom characters and
// the unit; returns how many were written, 0 for a value that is not known. Every writer puts
// decimalMark where the point goes, so that what it writes reads back under the user's mark.
std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out,
                          char16_t decimalMark = u'.');
std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out,
                             char16_t decimalMark = u'.');

// A result's texts at once, sharing the digits where they agree: its FormatQuantity text into
// text, returning its length; its FormatEngineering readout into readout; and the six-digit
// decimal the text shows.
struct WrittenResult {
    std::size_t textLength = 0;
    std::size_t readoutLength = 0;
    Decimal shown;
};
WrittenResult WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                          std::span<char16_t> readout, char16_t decimalMark = u'.');

// A decimal with at most six significant digits, written as FormatQuantity writes the float
// nearest to it (for every normal float): "4.75 kΩ" for 475 and 1.
std::size_t WriteDecimal(Decimal decimal, std::u16string_view unit, std::span<char16_t> out,
                         char16_t decimalMark = u'.');
