// Reading a field's text as a quantity: a number, or arithmetic on numbers that carry the units
// of any of the four fields, checked against the quantity the field holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "decimal_mark.h"
#include "fields.h"

// How a field's text read, so that what was made of it can be told to the person who typed it.
enum class ReadingKind {
    kEmpty,          // nothing but blanks
    kNoNumber,       // no complete number or expression at the start
    kNotPositive,    // zero, or a negative value
    kBelowRange,     // a positive magnitude below the normal floats, about 1.17549e-38
    kAboveRange,     // a magnitude above the largest float, about 3.40282e38
    kOtherQuantity,  // a quantity of another dimension than the field's, given in dimension
    kUnlikeUnits,    // a sum or a parallel of quantities of unlike dimensions
    kKnown,          // a value the solver can use
};

// A plain factor of a product that the reader took in a unit, so that the product is the field's
// quantity: "20m" in "12 V / 20m", typed in Ohms, as 20 mA.
struct ReadAs {
    std::size_t start = 0;       // where the factor's text starts
    std::size_t end = 0;         // and where it ends
    float value = 0.0f;          // the factor's value, positive and finite
    Field unit = Field::kVolts;  // the field whose unit it was taken in
};

struct QuantityReading {
    float value = 0.0f;  // what the text stands for; +0 for what is not a number in range
    ReadingKind kind = ReadingKind::kEmpty;  // why the value is what it is
    // Where what was read ends; what follows is ignored.
    std::size_t end = 0;
    // A known value of at most six significant digits, as digits x 10^exponent; digits is 0 for
    // any other. Such a decimal is the shortest that reads back as its float, so its readout
    // needs no conversion.
    std::uint32_t digits = 0;
    int exponent = 0;
    // Where what was read starts, past the blanks before it.
    std::size_t start = 0;
    // The dimension read, for kOtherQuantity.
    Dimension dimension;
    // The plain factors taken in a unit, in the order of the text.
    std::vector<ReadAs> readAs;
};

// Reads a field's text: the longest complete expression at its start, and what follows it is
// ignored. An expression is numbers as ReadNumber reads them, each with an optional unit of any
// field after it, joined by + - (U+2212), the parallel operator ∥ (U+2225, "||", "//";
// a x b / (a + b)), and * × · / ÷, which bind tightest, with parentheses, signs, and units after
// parentheses. Its dimension must be the field's: a part with no unit in it takes the dimension
// asked of it, and a product with exactly one plain factor takes that factor in the one unit that
// makes it the field's quantity, if one does; "1/4 W" at the start of a term is a quarter watt.
// mark is the user's decimal mark. An expression of one number reads bit for bit as
// ParseQuantity reads that number; one with operators is worked out in double, each number rounded
// once to double, and the result rounded once to float. A value counts when its float is normal.
// Linear in the text's length, and independent of the process locale. Written into reading, which
// it empties first, where the model keeps it: a reading returned and copied into its place was
// read back in blocks before its fields' writes had landed, and waited for them, on every key.
void ReadQuantity(std::u16string_view text, Field field, DecimalMark mark,
                  QuantityReading& reading);
inline QuantityReading ReadQuantity(std::u16string_view text, Field field, DecimalMark mark) {
    QuantityReading reading;
    ReadQuantity(text, field, mark, reading);
    return reading;
}
