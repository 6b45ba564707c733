// The parts to buy: the standard resistor values of IEC 60063 nearest to a resistance, and the
// power rating a resistor needs for a dissipation. Standard C++ only.
#pragma once

#include <cstdint>

// A standard value as the series writes it: its digits times a power of ten (4.75 kΩ is 475 and
// 1), and that decimal rounded once to the nearest float. A value of 0 stands for none.
struct StandardValue {
    std::uint32_t digits = 0;
    int exponent = 0;
    float value = 0.0f;
};

// The value of the E6, E12, E24, E48 or E96 series (series 6, 12, 24, 48 or 96) nearest to ohms in
// absolute difference, over every decade, the lower of two at the same distance. Exact: the
// float is compared with the decimals themselves. None for another series, or for a value that
// is not known (zero, negative, NaN, infinite).
StandardValue NearestStandard(float ohms, int series);

// The float of NearestStandard, or 0.
float NearestStandardValue(float ohms, int series);

// The smallest of the usual ratings, 1/8, 1/4, 1/2, 1, 2, 5, 10 and 25 W, that is at least twice
// watts: the margin a resistor's dissipation is usually given. 0 when twice watts is above 25 W,
// or watts is not known.
float StandardPowerRating(float watts);
