// Conversion between the text of a quantity field and its single-precision value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Smallest and largest magnitudes a field can hold. Together they keep every product and quotient
// the solver forms finite and normal, so every result can be written back as a plain number.
inline constexpr float kLargestQuantity = 2147483647.0f;  // rounds to 2^31
inline constexpr int kSmallestQuantityExponent = -9;      // magnitudes below 1e-9 read as 0

// How a field's text read, so that what was made of it can be told to the person who typed it.
enum class ReadingKind {
    kEmpty,        // nothing but blanks
    kNoNumber,     // no number at the start
    kNotPositive,  // zero, or a negative value
    kBelowFloor,   // a positive magnitude below 1e-9, read as 0
    kAboveCap,     // a magnitude above 2147483647, read as that
    kKnown,        // a value the solver can use
};

struct QuantityReading {
    float value;       // what ParseQuantity returns
    ReadingKind kind;  // why the value is what it is
    // Where the number and its prefix end; what follows is ignored.
    std::size_t end;
    // A known value of at most six significant digits, as digits x 10^exponent; digits is 0 for
    // any other. Such a decimal is the shortest that reads back as its float, so its readout
    // needs no conversion.
    std::uint32_t digits = 0;
    int exponent = 0;
};

// Reads the leading decimal number of a field the way an electronics person writes it: blanks, a
// sign, digits in groups of three or not ("10 000"), an optional fraction after a point or a
// comma ("1.5", "1,5") and exponent, then an optional SI prefix ("4.7k", "220 mA", "2 megohm");
// or the resistor code, a prefix letter or R in place of the point ("4k7", "R47"). Anything
// after that is ignored. Text without a number, and magnitudes below
// 1e-9, read as +0 (unknown); magnitudes above 2147483647 read as 2147483647. The exact decimal
// times its prefix is rounded once to the nearest float, ties to even, however many digits it
// has. Takes time linear in the text's length, and does not depend on the process locale.
QuantityReading ReadQuantity(std::u16string_view text);

// The value alone of ReadQuantity.
float ParseQuantity(std::u16string_view text);

// The unit symbols of the four quantities, as the program writes them.
inline constexpr std::u16string_view kUnitVolts = u"V";
inline constexpr std::u16string_view kUnitAmps = u"A";
inline constexpr std::u16string_view kUnitOhms = u"\u03a9";
inline constexpr std::u16string_view kUnitWatts = u"W";

// A result as the program writes it into a field: the exact value rounded once to six significant
// digits, ties to even, with an SI prefix so that 1 <= mantissa < 1000, trailing zeros dropped,
// and the unit ("2.55319 mA", "4.7 kΩ"). Outside 1e-15 to 1e21 it is six-digit scientific
// ("4.65661e-19 A"). ParseQuantity reads it back as the float nearest to the written decimal.
// A value that is not known (zero, negative, NaN, infinite) gives an empty text.
std::u16string FormatQuantity(float value, std::u16string_view unit);

// A readout of the exact value for people: the shortest digits that read back as the same float,
// in the same engineering form ("330 µA", "4.7 kΩ", "2.5531915 mA"); outside 1e-15 to 1e21 the
// shortest scientific form ("1e-27 W"). ParseQuantity reads every readout of a positive field
// value back as that value. A value that is not known gives an empty text.
std::u16string FormatEngineering(float value, std::u16string_view unit);

// What FormatQuantity and FormatEngineering write, before the unit, at the most.
inline constexpr std::size_t kWrittenRoom = 24;

// FormatQuantity and FormatEngineering written in place, without the heap: the calculator writes
// results and readouts on every press and every key. out must hold kWrittenRoom characters and
// the unit; returns how many were written, 0 for a value that is not known.
std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out);
std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out);

// A result's two texts at once, sharing the digits where they agree: its FormatQuantity text
// into text, returning its length, and its FormatEngineering readout into readout.
std::size_t WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                        std::span<char16_t> readout, std::size_t& readoutLength);

// A decimal, digits x 10^exponent with at most six significant digits, written as FormatQuantity
// writes the float nearest to it (for every normal float): "4.75 kΩ" for 475 and 1.
std::size_t WriteDecimal(std::uint32_t digits, int exponent, std::u16string_view unit,
                         std::span<char16_t> out);
