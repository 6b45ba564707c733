// The best pair of E24 resistors for a value, against a search of every pair.
#include "solver/best_pair.h"
#include "solver/resistor_code.h"

#include <gtest/gtest.h>

#include <utility>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 Wide;  // the test's own exact arithmetic

std::string Show(const StandardValue& v) {
    return std::to_string(v.digits) + "e" + std::to_string(v.exponent);
}

std::string Show(const StandardPair& p) {
    return Show(p.smaller) + (p.connection == Connection::kSeries ? " + " : " || ") +
           Show(p.larger);
}

// Every E24 value from 1 Ω to 10 MΩ, in tenths of an ohm.
std::vector<std::uint64_t> AllParts() {
    static constexpr std::uint64_t kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    std::vector<std::uint64_t> parts;
    for (std::uint64_t scale = 1; scale <= 1000000; scale *= 10) {
        for (std::uint64_t m : kE24) {
            parts.push_back(m * scale);
        }
    }
    parts.push_back(100000000);
    return parts;
}

StandardValue ValueOfTenths(std::uint64_t tenths) {
    StandardValue v{static_cast<std::uint32_t>(tenths), -1};
    while (v.digits >= 100) {
        v.digits /= 10;
        ++v.exponent;
    }
    return v;
}

// A pair as num / den in tenths of an ohm, and its distance from t = tnum / tden as
// |num tden - tnum den| / (den tden).
struct Exact {
    Connection connection;
    std::uint64_t a, b;  // a <= b
    Wide num, den;
    Wide distanceNum, distanceDen;
};

Exact Evaluate(Connection connection, std::uint64_t a, std::uint64_t b, Wide tnum, Wide tden) {
    Exact e{connection, a, b, 0, 0, 0, 0};
    if (connection == Connection::kSeries) {
        e.num = a + b;
        e.den = 1;
    } else {
        e.num = Wide{a} * b;
        e.den = a + b;
    }
    const Wide x = e.num * tden;
    const Wide y = tnum * e.den;
    e.distanceNum = x > y ? x - y : y - x;
    e.distanceDen = e.den * tden;
    return e;
}

// The order the function promises: nearer; series; the larger smaller part; the lower value.
bool Before(const Exact& x, const Exact& y) {
    const Wide l = x.distanceNum * y.distanceDen;
    const Wide r = y.distanceNum * x.distanceDen;
    if (l != r) {
        return l < r;
    }
    if (x.connection != y.connection) {
        return x.connection == Connection::kSeries;
    }
    if (x.a != y.a) {
        return x.a > y.a;
    }
    return x.num * y.den < y.num * x.den;
}

// The decimal digits x 10^exponent as tnum / tden in tenths of an ohm.
void ToTenths(std::uint32_t digits, int exponent, Wide& tnum, Wide& tden) {
    tnum = digits;
    tden = 1;
    for (int e = exponent + 1; e > 0; --e) {
        tnum *= 10;
    }
    for (int e = exponent + 1; e < 0; ++e) {
        tden *= 10;
    }
}

TEST(BestStandardPair, AgreesWithASearchOfEveryPair) {
    const std::vector<std::uint64_t> parts = AllParts();
    std::mt19937 rng(2425);
    std::uniform_real_distribution<double> decade(0.0, 7.0);
    std::uniform_int_distribution<int> digitCount(1, 8);
    for (int n = 0; n < 10000; ++n) {
        // Log-uniform over 1 Ω to 10 MΩ, with one to eight significant digits: short ones are
        // where pairs tie.
        const double ohms = std::pow(10.0, decade(rng));
        const int count = digitCount(rng);
        int exponent = static_cast<int>(std::floor(std::log10(ohms))) - count + 1;
        auto digits = static_cast<std::uint32_t>(std::llround(ohms / std::pow(10.0, exponent)));
        while (digits % 10 == 0) {
            digits /= 10;
            ++exponent;
        }
        Wide tnum = 0;
        Wide tden = 1;
        ToTenths(digits, exponent, tnum, tden);
        if (tnum < 10 * tden || tnum > 100000000 * tden) {
            continue;  // rounded out of the range
        }
        std::optional<Exact> best;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i; j < parts.size(); ++j) {
                for (Connection c : {Connection::kSeries, Connection::kParallel}) {
                    const Exact e = Evaluate(c, parts[i], parts[j], tnum, tden);
                    if (!best || Before(e, *best)) {
                        best = e;
                    }
                }
            }
        }
        const std::string target = std::to_string(digits) + "e" + std::to_string(exponent);
        const std::optional<StandardPair> got = BestStandardPair({digits, exponent});
        ASSERT_TRUE(got) << target;
        const StandardPair want{
            best->connection, ValueOfTenths(best->a), ValueOfTenths(best->b), {}, 0, {}, {}};
        ASSERT_EQ(Show(*got), Show(want)) << target;
        // Each part in the resistor code, as its writer writes it.
        for (const auto& [value, code] : {std::pair(got->smaller, got->smallerCode),
                                          std::pair(got->larger, got->largerCode)}) {
            std::array<char16_t, kResistorCodeRoom> written{};
            const std::size_t length = WriteResistorCode(value, written);
            ASSERT_EQ(code, std::u16string_view(written.data(), length)) << target;
        }
        // The deviation, 1000 |pair - t| / t rounded half away from zero.
        const Wide x = best->num * tden;
        const Wide y = tnum * best->den;
        const Wide scaled = (x > y ? x - y : y - x) * 2000 + y;
        const auto tenths = static_cast<int>(scaled / (2 * y));
        ASSERT_EQ(got->tenths, x >= y ? tenths : -tenths) << target;
        // Six digits: within half a unit of the sixth digit, at most 5 x 10^-6 of the value.
        Wide vnum = 0;
        Wide vden = 1;
        ToTenths(got->value.digits, got->value.exponent, vnum, vden);
        const Wide shown = vnum * best->den;
        const Wide exact = best->num * vden;
        ASSERT_LE((shown > exact ? shown - exact : exact - shown) * 200000, exact) << target;
        ASSERT_LT(got->value.digits, 1000000u) << target;
    }
}

TEST(BestStandardPair, BreaksTiesAsPromised) {
    struct Case {
        Decimal ohms;
        Connection connection;
        StandardValue smaller;
        StandardValue larger;
        const char* why;
    };
    const Case cases[] = {
        // 600 Ω is 300 + 300, 270 + 330, 240 + 360, 1k2 || 1k2 and 1k || 1k5: series first, then
        // the larger smaller part.
        {{6, 2}, Connection::kSeries, {30, 1}, {30, 1}, "series, larger smaller part"},
        // 5.7 Ω is 4.7 + 1, 3.3 + 2.4 and 3 + 2.7.
        {{57, -1}, Connection::kSeries, {27, -1}, {30, -1}, "larger smaller part"},
        // 1.5 kΩ || 3 kΩ is 1 kΩ exactly; no two in series make it, with 1 kΩ itself left out.
        {{1571428, -3}, Connection::kParallel, {30, 2}, {33, 2}, "3k || 3k3"},
        // 2 Ω: 1 + 1 in series; 1.05 Ω: 1.1 || 24, nearer than any series pair can come.
        {{2, 0}, Connection::kSeries, {10, -1}, {10, -1}, "the smallest pair"},
        {{105, -2}, Connection::kParallel, {11, -1}, {24, 0}, "below any series pair"},
        // 10 MΩ, the largest part: 1.8 MΩ + 8.2 MΩ, with no part above it to go in parallel.
        {{10, 6}, Connection::kSeries, {18, 5}, {82, 5}, "at the top"},
    };
    for (const Case& c : cases) {
        const std::optional<StandardPair> got = BestStandardPair(c.ohms);
        ASSERT_TRUE(got) << c.why;
        const StandardPair want{c.connection, c.smaller, c.larger, {}, 0, {}, {}};
        EXPECT_EQ(Show(*got), Show(want)) << c.why;
    }
}

TEST(BestStandardPair, GivesNoneOutsideTheStandardRange) {
    for (const Decimal ohms :
         {Decimal{999999, -6}, Decimal{10000001, 0}, Decimal{0, 0}, Decimal{1000000001, -3}}) {
        EXPECT_FALSE(BestStandardPair(ohms)) << ohms.digits << "e" << ohms.exponent;
    }
    EXPECT_TRUE(BestStandardPair({1, 0}));
}

TEST(BestStandardPair, SharesThePowerByResistance) {
    const StandardPair series{Connection::kSeries, {10, 1}, {30, 1}, {}, 0, {}, {}};
    EXPECT_EQ(SmallerPartShare(series).part, 1000u);
    EXPECT_EQ(SmallerPartShare(series).whole, 4000u);
    EXPECT_EQ(LargerPartShare(series).part, 3000u);
    // In parallel the smaller part carries the larger current.
    const StandardPair parallel{Connection::kParallel, {10, 1}, {30, 1}, {}, 0, {}, {}};
    EXPECT_EQ(SmallerPartShare(parallel).part, 3000u);
    EXPECT_EQ(LargerPartShare(parallel).part, 1000u);
    EXPECT_EQ(LargerPartShare(parallel).whole, 4000u);
}

}  // namespace
