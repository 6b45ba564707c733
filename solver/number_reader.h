// Reading one number as an electronics person writes it: digits in groups of three or not, a
// fraction after either mark, an exponent, an SI prefix symbol or word, or the resistor code;
// and the names of the four units, in every language the program speaks. The field reader
// builds its expressions from these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "decimal_mark.h"
#include "decimal_to_float.h"
#include "fields.h"

// What may stand at the start of a field and around operators: the ASCII blanks and the spaces
// of typeset numbers. Line and paragraph separators are left out: they end a field's value.
bool IsBlank(char16_t c);
std::size_t SkipBlanks(std::u16string_view text, std::size_t pos);

// Whether word, in lower case, stands in text at pos, its letters compared in any case: ASCII,
// Latin-1 and Latin Extended-A fold by the program's own table, never by the locale, so "MÉGOHM"
// holds "mégohm". Any other character must match exactly.
bool HasWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word);

// Whether nothing that could go on with a word stands at pos: the end, or anything but a Latin
// letter, so that "5 mètres" holds no milli and "5 ampèremètre" no ampere.
bool EndsWord(std::u16string_view text, std::size_t pos);

// A number's exact digits, 0.DIGITS x 10^exponent, the prefix included.
struct Significand {
    std::array<char, kKeptDigits> digits;  // only the first count are set
    std::size_t count = 0;
    bool dropped = false;  // a nonzero digit was cut off after the kept ones
    std::int64_t exponent = 0;

    LongDecimal Long() const { return {std::string_view(digits.data(), count), dropped, exponent}; }
};

// Reads an unsigned number at pos: the whole part, in groups or not, a fraction and an exponent,
// then a prefix; or the resistor code, a prefix letter or R in place of the point ("4k7",
// "R47"). mark is the user's, which always starts a fraction; the other mark starts it too
// unless it has grouped digits ("1,500" is 1500 under a point, "1,5" is 1.5). On success pos is
// past the number and its prefix.
bool ReadNumber(std::u16string_view text, std::size_t& pos, DecimalMark mark, Significand& number);

// Reads a run of plain digits at pos, a whole number with no mark, group or prefix.
bool ReadWholeNumber(std::u16string_view text, std::size_t& pos, Significand& number);

// The power of ten an SI prefix symbol stands for: the scales electronics is written in;
// kNoScale for a letter that is no prefix. A plain int, not an optional: GCC returns an optional
// int put together in memory a byte and a word at a time and read back whole, which waits for
// both writes; that was a fifth of reading a field.
inline constexpr int kNoScale = std::numeric_limits<int>::min();
int PrefixSymbolScale(char16_t c);

// An SI prefix after a number, a word or a symbol, after the blanks of a line: its power of ten,
// and where it ends (pos itself where there is none). It counts only where it can only be a
// prefix: where its word ends, or a unit follows it.
struct Prefix {
    int scale = 0;
    std::size_t end = 0;
};
Prefix ReadPrefix(std::u16string_view text, std::size_t pos);

// Reads, after blanks, a unit of any of the four fields that ends its word: which field's. pos
// moves past it; where there is none it stays. ReadUnitIndex gives the field's index in kFields,
// kFieldCount for none, and ReadUnit is made of it where it is called: GCC returns an optional
// field put together in memory a byte and a word at a time and read back whole, which waits for
// both writes; that was a fifth of reading a field.
std::size_t ReadUnitIndex(std::u16string_view text, std::size_t& pos);
inline std::optional<Field> ReadUnit(std::u16string_view text, std::size_t& pos) {
    // At the end of the text, as most values are, without the call.
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const std::size_t field = ReadUnitIndex(text, pos);
    return field < kFieldCount ? std::optional<Field>(kFields[field]) : std::nullopt;
}

// The plain number reader: blanks, an optional sign and a number, as ReadNumber reads it, and
// nothing after it. Its value rounded once to the nearest float, negative for a minus; +0 for a
// text without a number, and for one whose magnitude does not round to a normal float.
float ParseQuantity(std::u16string_view text, DecimalMark mark);
