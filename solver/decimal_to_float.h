// Decimals of any length rounded to float and double, exactly: the reader's literals, the
// standard values and the tests' expected values all round through here, so that one rounding
// is written once. And a short decimal compared with a float exactly, for the writer's rounding.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "decimal.h"

// Every double, and every midpoint between two doubles, has at most 767 significant decimal
// digits. A decimal cut to more than that, with a nonzero digit put after the cut whenever a
// nonzero digit was dropped, therefore lies on the same side of every rounding boundary as the
// full decimal, and rounds to the same double and to the same float.
inline constexpr std::size_t kKeptDigits = 800;

// A decimal as 0.DIGITS x 10^exponent: its significant digits as the characters '0' to '9', the
// first of them not 0 (none for zero), at most kKeptDigits of them, and whether a nonzero digit
// followed the ones kept.
struct LongDecimal {
    std::string_view digits;
    bool dropped = false;
    std::int64_t exponent = 0;
};

// The nearest float and the nearest double, ties to even, rounded once from the exact decimal:
// infinity above the largest finite value, a subnormal or zero below the normal range. Does not
// depend on the process locale.
float FloatOf(const LongDecimal& decimal);
double DoubleOf(const LongDecimal& decimal);

// whole x 10^power rounded to the nearest float where a float holds both the whole number and the
// power of ten exactly, by one multiplication or division, as FloatOf rounds such a decimal:
// false, and value left alone, where it does not.
bool ExactFloatOf(std::uint64_t whole, std::int64_t power, float& value);

// The same for a short decimal; zero for digits 0.
float FloatOf(Decimal decimal);
double DoubleOf(Decimal decimal);

// Where a decimal lies against a float, exactly: below it, on it or above it. For a positive
// finite float; digits 0 lie below it. The writer asks it on which side of a halfway point
// between two six-digit decimals a float lies, which rounding the point to the nearest float
// cannot tell.
std::strong_ordering Compare(Decimal decimal, float value);
