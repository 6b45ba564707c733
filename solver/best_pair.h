// The two resistors of E24 that come nearest to a resistance together, in series or in parallel,
// for a value no single standard resistor has. Standard C++ only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "decimal.h"
#include "standard_values.h"

enum class Connection : std::uint8_t { kSeries, kParallel };

struct StandardPair {
    Connection connection = Connection::kSeries;
    // Two E24 values, smaller <= larger, as their series writes them: 3.3 kΩ is 33 and 2.
    StandardValue smaller;
    StandardValue larger;
    // The pair's resistance rounded to six significant digits, ties to even, trailing zeros
    // dropped: 1571.43 Ω for 3 kΩ in parallel with 3.3 kΩ.
    Decimal value;
    // How far the pair's exact resistance lies from the value, as DeviationInTenthsOfPercent
    // counts it.
    int tenths = 0;
    // The two values in the resistor code, as WriteResistorCode writes them ("6R2", "3k3"), in a
    // table that lasts as long as the program.
    std::u16string_view smallerCode;
    std::u16string_view largerCode;
};

// The pair of E24 values from 1 Ω to 10 MΩ whose resistance in series or in parallel lies
// nearest to ohms in absolute difference, found exactly; of pairs at the same distance, series
// before parallel, then the one with the larger smaller part, then the lower resistance. None
// outside 1 Ω to 10 MΩ, or for ohms of more than nine significant digits.
std::optional<StandardPair> BestStandardPair(Decimal ohms);

// The share of the pair's power that a part takes, as a fraction part / whole for
// PowerRatingOf: in series each takes its own resistance's share, in parallel the other's.
struct PowerShare {
    std::uint64_t part = 0;
    std::uint64_t whole = 0;
};
PowerShare SmallerPartShare(const StandardPair& pair);
PowerShare LargerPartShare(const StandardPair& pair);
