// The parts to buy: the standard resistor values of IEC 60063 nearest to a resistance, and the
// power rating a resistor needs for a dissipation. Both are decided on the value as the program
// shows it, a short decimal, so that the advice agrees with the digits beside it. Standard C++
// only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "decimal.h"

// A standard value as the series writes it: its digits times a power of ten (4.75 kΩ is 475 and
// 1). Digits of 0 stand for none.
struct StandardValue {
    std::uint32_t digits = 0;
    int exponent = 0;
};

// The value of the E6, E12, E24, E48 or E96 series (series 6, 12, 24, 48 or 96) nearest to ohms in
// absolute difference, over every decade, the lower of two at the same distance; exact. ohms has
// at most nine significant digits. None for another series, or for no value.
StandardValue NearestStandard(Decimal ohms, int series);

// How far a standard value lies from the value, in tenths of a percent of the value, rounded to
// the nearest tenth, halves away from zero: +33 for 620 against 600.
int DeviationInTenthsOfPercent(Decimal ohms, const StandardValue& standard);

// The value with as many digits as its series writes them, two up to E24 and three in E48 and
// E96: 8.2 Ω as 82 and -1 in E24, as 820 and -2 in E96. None for a value with more digits, or a
// series there is none of.
StandardValue InSeriesDigits(const StandardValue& value, int series);

// The value of the series after a value of it: 91 Ω after 82 Ω in E24, 10 Ω after 9.1 Ω. None for
// a value that is not in the series, or a series there is none of.
StandardValue NextStandardAbove(const StandardValue& value, int series);

// Whether resistors of the standard series are sold at this value: from 1 Ω to 10 MΩ.
bool IsInStandardRange(Decimal ohms);

// The resistors a readout names for a resistance: the nearest E12, E24 and E96 values and how far
// each lies, as NearestStandard and DeviationInTenthsOfPercent find them; none outside the
// standard range. One call, so that a press reads the value's digits once.
struct StandardParts {
    StandardValue e12;
    int e12Tenths = 0;
    StandardValue e24;
    int e24Tenths = 0;
    StandardValue e96;
    int e96Tenths = 0;
};
std::optional<StandardParts> StandardPartsOf(Decimal ohms);

// The usual power ratings of resistors, smallest first: in eighths of a watt, in which they compare
// exactly with a power, and as the program names them.
struct PowerRating {
    std::uint32_t eighths;
    std::u16string_view written;
};
inline constexpr std::array<PowerRating, 8> kPowerRatings = {{
    {1, u"1/8 W"},
    {2, u"1/4 W"},
    {4, u"1/2 W"},
    {8, u"1 W"},
    {16, u"2 W"},
    {40, u"5 W"},
    {80, u"10 W"},
    {200, u"25 W"},
}};

// Where in kPowerRatings the smallest rating lies that is at least twice watts, exactly: the
// margin a resistor's dissipation is usually given; kPowerRatings.size() when twice watts is above
// them all. With part and whole, the same for the share of watts that one resistor of several
// takes, watts x part / whole, exactly, for part <= whole below 2^40: so each of two resistors in
// series is rated for its own resistance's share. kNoRating when there is no value or no share.
inline constexpr std::size_t kNoRating = static_cast<std::size_t>(-1);
std::size_t RatingIndexOf(Decimal watts);
std::size_t RatingIndexOf(Decimal watts, std::uint64_t part, std::uint64_t whole);

// The same, none for kNoRating, made where it is called: GCC returns an optional index put
// together in memory a byte and a word at a time and read back whole, which waits for both
// writes.
inline std::optional<std::size_t> PowerRatingOf(Decimal watts) {
    const std::size_t i = RatingIndexOf(watts);
    return i != kNoRating ? std::optional<std::size_t>(i) : std::nullopt;
}
inline std::optional<std::size_t> PowerRatingOf(Decimal watts, std::uint64_t part,
                                                std::uint64_t whole) {
    const std::size_t i = RatingIndexOf(watts, part, whole);
    return i != kNoRating ? std::optional<std::size_t>(i) : std::nullopt;
}
