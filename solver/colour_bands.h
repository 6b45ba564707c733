// The colour code of IEC 60062 that marks a standard resistor: the bands of a value, in the
// order they are read, from the end the bands crowd towards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "standard_values.h"

// The twelve colours of the code. The first ten stand for the digits 0 to 9 in this order, and
// as multipliers for 10^0 to 10^9; gold and silver for the multipliers 10^-1 and 10^-2.
enum class BandColour : std::uint8_t {
    kBlack,
    kBrown,
    kRed,
    kOrange,
    kYellow,
    kGreen,
    kBlue,
    kViolet,
    kGrey,
    kWhite,
    kGold,
    kSilver,
};
inline constexpr std::size_t kBandColourCount = 12;

// Four bands or five; count 0 for none.
struct ColourBands {
    std::array<BandColour, 5> colours{};
    std::size_t count = 0;
    std::span<const BandColour> View() const { return {colours.data(), count}; }
};

// The bands of a value of E12 or E24 (series 12 or 24): two digits, the multiplier and gold for
// 5 %; of E96 (series 96): three digits, the multiplier and brown for 1 %. None for another
// series, a value with more digits than its series writes, or a multiplier beyond silver and
// white (below 0.1 Ω or from 100 GΩ with two digits).
ColourBands BandsOf(const StandardValue& value, int series);
