// A short decimal, as the program shows values and as standard values are listed.
#pragma once

#include <cstdint>

// digits x 10^exponent; digits 0 stands for none.
struct Decimal {
    std::uint32_t digits = 0;
    int exponent = 0;
};
