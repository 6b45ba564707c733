#include "solver/circuit.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float kUnknown = 0.0f;

struct RuleCase {
    const char* name;
    Quantities in;
    // Expected results with five decimals, in kFields order: volts, amps, ohms, watts.
    std::array<const char16_t*, 4> out;
};

// The rules' results written with five decimals, exact digits and ties to even, so that every
// last bit of them shows.
std::u16string FiveDecimals(float value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                   static_cast<double>(value), std::chars_format::fixed, 5)
                         .ptr;
    return std::u16string(buffer.data(), end);
}

std::array<std::u16string, 4> Shown(const Quantities& q) {
    std::array<std::u16string, 4> shown;
    for (std::size_t i = 0; i < 4; ++i) {
        shown[i] = FiveDecimals(q.values[i]);
    }
    return shown;
}

class SolveCircuitCases : public testing::TestWithParam<RuleCase> {};

TEST_P(SolveCircuitCases, ShowsExpectedResults) {
    Quantities q = GetParam().in;
    SolveCircuit(q);
    const auto shown = Shown(q);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i], GetParam().out[i]) << "field " << i;
    }
}

// {volts, amps, ohms, watts} in, the four shown texts out.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, SolveCircuitCases,
    testing::Values(
        // Every pair taken from one solution gives that solution back.
        RuleCase{"VoltsOhms", {{12, kUnknown, 4, kUnknown}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"VoltsAmps", {{12, 3, kUnknown, kUnknown}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"WattsVolts", {{12, kUnknown, kUnknown, 36}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"OhmsAmps", {{kUnknown, 3, 4, kUnknown}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"WattsAmps", {{kUnknown, 3, kUnknown, 36}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"WattsOhms", {{kUnknown, kUnknown, 4, 36}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"HalfAmps", {{5, kUnknown, 2, kUnknown}}, {u"5.00000", u"2.50000", u"2.00000", u"12.50000"}},
        RuleCase{"Thirds", {{10, kUnknown, 3, kUnknown}}, {u"10.00000", u"3.33333", u"3.00000", u"33.33333"}},
        RuleCase{"SmallThirds", {{1, kUnknown, 3, kUnknown}}, {u"1.00000", u"0.33333", u"3.00000", u"0.33333"}},
        RuleCase{"Mains", {{230, 10, kUnknown, kUnknown}}, {u"230.00000", u"10.00000", u"23.00000", u"2300.00000"}},
        // Far from 1.0 the root is still exact, so the typed voltage survives.
        RuleCase{"KiloVolt", {{1000, kUnknown, 1, kUnknown}}, {u"1000.00000", u"1000.00000", u"1.00000", u"1000000.00000"}},
        RuleCase{"MegaWatt", {{kUnknown, kUnknown, 1, 1000000}}, {u"1000.00000", u"1000.00000", u"1.00000", u"1000000.00000"}},
        RuleCase{"Fraction", {{12.9f, kUnknown, 4, kUnknown}}, {u"12.90000", u"3.22500", u"4.00000", u"41.60250"}},
        RuleCase{"LargestWatts", {{kUnknown, kUnknown, 1, 2147483648.0f}}, {u"46340.94922", u"46340.94922", u"1.00000", u"2147483648.00000"}},
        RuleCase{"LargestVolts", {{2147483648.0f, kUnknown, 1, kUnknown}}, {u"2147483648.00000", u"2147483648.00000", u"1.00000", u"4611686018427387904.00000"}},
        RuleCase{"ExactTie", {{1, kUnknown, 64, kUnknown}}, {u"1.00000", u"0.01562", u"64.00000", u"0.01562"}},
        // Three or four known values: later rules overwrite what was typed.
        RuleCase{"ThreeKnown", {{12, kUnknown, 4, 100}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"FourKnown", {{12, 7, 4, 100}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        // Negatives are unknown and kept unless a rule overwrites them.
        RuleCase{"NegativeVolts", {{-12, kUnknown, 4, kUnknown}}, {u"-12.00000", u"0.00000", u"4.00000", u"0.00000"}},
        RuleCase{"NegativeOverwritten", {{12, -3, 4, kUnknown}}, {u"12.00000", u"3.00000", u"4.00000", u"36.00000"}},
        RuleCase{"OneKnown", {{kUnknown, kUnknown, kUnknown, 5}}, {u"0.00000", u"0.00000", u"0.00000", u"5.00000"}},
        RuleCase{"NoneKnown", {{kUnknown, kUnknown, kUnknown, kUnknown}}, {u"0.00000", u"0.00000", u"0.00000", u"0.00000"}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
// clang-format on

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(SolveCircuit, LeavesRecordBitForBitWhenFewerThanTwoKnown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quantities records[] = {
        {{nan, kUnknown, -7.5f, -0.0f}},
        {{-12, kUnknown, 4, kUnknown}},
        {{nan, 3, nan, nan}},
        {{-2, -4, -3, -1}},
    };
    for (const Quantities& in : records) {
        Quantities q = in;
        EXPECT_TRUE(SolveCircuit(q));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(SameBits(q.values[i], in.values[i])) << i;
        }
    }
}

// The cascade as it was first written, one if a rule, on its own record: the table of rules must
// compute the very same bits.
struct Cascade {
    float watts, volts, ohms, amps;
};

void SolveAsFirstWritten(Cascade& q) {
    const auto known = [](float value) { return value > 0.0f; };
    if (known(q.volts) && known(q.ohms)) {
        q.amps = q.volts / q.ohms;
    }
    if (known(q.volts) && known(q.amps)) {
        q.ohms = q.volts / q.amps;
        q.watts = q.volts * q.amps;
    }
    if (known(q.volts) && known(q.watts)) {
        q.amps = q.watts / q.volts;
        q.ohms = q.volts / q.amps;
    }
    if (known(q.ohms) && known(q.amps)) {
        q.volts = q.amps * q.ohms;
        const float ampsSquared = q.amps * q.amps;
        q.watts = ampsSquared * q.ohms;
    }
    if (known(q.amps) && known(q.watts)) {
        q.volts = q.watts / q.amps;
        q.ohms = q.volts / q.amps;
    }
    if (known(q.ohms) && known(q.watts)) {
        const float ratio = q.watts / q.ohms;
        q.amps = std::sqrt(ratio);
        q.volts = q.amps * q.ohms;
    }
}

// Random values over the whole range of floats, positive ones most of the time, in every mix of
// known fields.
TEST(SolveCircuit, ComputesTheCascadeBitForBit) {
    std::mt19937 rng(6);
    std::uniform_int_distribution<std::uint32_t> pattern;
    for (int i = 0; i < 300000; ++i) {
        Quantities q;
        for (float& value : q.values) {
            const std::uint32_t bits = pattern(rng);
            value = bits % 3 == 0 ? kUnknown : std::bit_cast<float>(bits & 0x7fffffffu);
        }
        Cascade reference{q[Field::kWatts], q[Field::kVolts], q[Field::kOhms], q[Field::kAmps]};
        SolveAsFirstWritten(reference);
        SolveCircuit(q);
        ASSERT_TRUE(SameBits(q[Field::kVolts], reference.volts) &&
                    SameBits(q[Field::kAmps], reference.amps) &&
                    SameBits(q[Field::kOhms], reference.ohms) &&
                    SameBits(q[Field::kWatts], reference.watts))
            << i;
    }
}

// Pairs whose solve leaves the normal floats somewhere on the way, the square of the current and
// the ratio under the root included, and pairs at the edge that stay within them.
TEST(SolveCircuit, SaysWhereASolveLeavesTheNormalFloats) {
    struct Case {
        Field first;
        float a;
        Field second;
        float b;
        bool normal;
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    const float largest = std::numeric_limits<float>::max();
    const float smallest = std::numeric_limits<float>::min();
    const Case cases[] = {
        {V, 1, R, 1e20f, false},       // the square of the current, 1e-40
        {R, 1e10f, W, 1e-30f, false},  // the ratio under the root, 1e-40
        {V, 1e30f, R, 1e-30f, false},  // the current, 1e60
        {V, 1e38f, A, 10, false},      // the power, 1e39
        {R, 1e38f, A, 100, false},     // the voltage, 1e40
        {A, 1e20f, W, 1, false},       // the resistance, 1e-40
        {V, largest, R, smallest, false}, {V, 2147483648.0f, R, 1, true},
        {V, 12, R, 4700, true},           {V, 1e19f, R, 1, true},
        {V, 1e-18f, R, 1, true},          {V, 1e-19f, R, 1, false},  // the power, 1e-38
        {R, 1e18f, W, 1e-18f, true},      {V, 1e19f, A, 1e19f, true},
        {V, 1e20f, A, 1e19f, false},
    };
    for (const Case& c : cases) {
        Quantities q;
        q[c.first] = c.a;
        q[c.second] = c.b;
        EXPECT_EQ(SolveCircuit(q), c.normal) << c.a << " and " << c.b;
        if (c.normal) {
            for (const float value : q.values) {
                EXPECT_TRUE(value >= smallest && value <= largest) << c.a << " and " << c.b;
            }
        }
    }
}

// Where the solve says every value stayed normal, every field holds a positive normal float,
// whatever two values across the range were typed.
TEST(SolveCircuit, LeavesNormalValuesWhereItSaysSo) {
    const float largest = std::numeric_limits<float>::max();
    const float smallest = std::numeric_limits<float>::min();
    std::mt19937 rng(1729);
    std::uniform_int_distribution<std::uint32_t> pattern(std::bit_cast<std::uint32_t>(smallest),
                                                         std::bit_cast<std::uint32_t>(largest));
    for (int i = 0; i < 100000; ++i) {
        for (const Rule& rule : kRules) {
            Quantities q;
            q[rule.pair.first] = std::bit_cast<float>(pattern(rng));
            q[rule.pair.second] = std::bit_cast<float>(pattern(rng));
            if (SolveCircuit(q)) {
                for (const float value : q.values) {
                    ASSERT_TRUE(value >= smallest && value <= largest) << i;
                }
            }
        }
    }
}

}  // namespace
