// The current a standard part draws, beside the current the user set.
#include "solver/part_current.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Show(Decimal d) {
    return std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

TEST(DrawsMoreThan, ComparesExactly) {
    struct Case {
        Decimal volts;
        StandardValue part;
        Decimal amps;
        bool more;
    };
    const Case cases[] = {
        // The LED: 1.7 V at 20 mA is 85 Ω; 82 Ω draws more, 91 Ω less.
        {{17, -1}, {82, 0}, {2, -2}, true},
        {{17, -1}, {91, 0}, {2, -2}, false},
        // Exactly the current is not more; a last digit either way decides.
        {{12, 0}, {60, 1}, {2, -2}, false},
        {{12, 0}, {60, 1}, {1999999, -8}, true},
        {{12, 0}, {60, 1}, {2000001, -8}, false},
        // Far apart in scale.
        {{1, 3}, {10, -1}, {999, 0}, true},
        {{1, -9}, {10, 6}, {1, -9}, false},
        {{4294967295u, -9}, {976, 4}, {4294967295u, -17}, true},
        {{4294967295u, -9}, {976, 4}, {4294967295u, -15}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawsMoreThan(c.volts, c.part, c.amps), c.more)
            << Show(c.volts) << " / " << c.part.digits << "e" << c.part.exponent;
    }
}

TEST(CurrentThrough, HasThreeDigitsOrAsManyAsTellItFromTheCurrentSet) {
    struct Case {
        Decimal volts;
        StandardValue part;
        Decimal amps;
        const char* current;
    };
    const Case cases[] = {
        {{17, -1}, {82, 0}, {2, -2}, "207e-4"},    // 20.7317 mA
        {{17, -1}, {91, 0}, {2, -2}, "187e-4"},    // 18.6813 mA
        {{17, -1}, {845, -1}, {2, -2}, "201e-4"},  // 20.1183 mA
        {{12, 0}, {56, 1}, {2, -2}, "214e-4"},     // 21.4286 mA
        {{12, 0}, {60, 1}, {2, -2}, "2e-2"},       // exactly
        // 20.004 mA beside 20 mA: "20" would read as the same current.
        {{20004, -3}, {10, 2}, {2, -2}, "20004e-6"},
        {{19996, -3}, {10, 2}, {2, -2}, "19996e-6"},
        // Ties to even: 1.225 mA.
        {{1225, -3}, {10, 2}, {0, 0}, "122e-5"},
        // Beyond six digits the digits stop, though they cannot tell the two apart.
        {{200000001, -8}, {10, 1}, {2, -2}, "2e-2"},
        {{0, 0}, {10, 1}, {2, -2}, "0e0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(CurrentThrough(c.volts, c.part, c.amps)), c.current)
            << Show(c.volts) << " / " << c.part.digits << "e" << c.part.exponent;
    }
}

}  // namespace
