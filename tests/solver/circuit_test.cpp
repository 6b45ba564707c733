#include "solver/circuit.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr float kUnknown = 0.0f;

struct RuleCase {
    const char* name;
    CircuitQuantities in;
    // Expected results as the dialog shows them: watts, volts, ohms, amps.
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

std::array<std::u16string, 4> Shown(const CircuitQuantities& q) {
    return {FiveDecimals(q.watts), FiveDecimals(q.volts), FiveDecimals(q.ohms),
            FiveDecimals(q.amps)};
}

class SolveCircuitCases : public testing::TestWithParam<RuleCase> {};

TEST_P(SolveCircuitCases, ShowsExpectedResults) {
    CircuitQuantities q = GetParam().in;
    SolveCircuit(q);
    const auto shown = Shown(q);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i], GetParam().out[i]) << "field " << i;
    }
}

// {watts, volts, ohms, amps} in, the four shown texts out.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, SolveCircuitCases,
    testing::Values(
        // Every pair taken from one solution gives that solution back.
        RuleCase{"VoltsOhms", {kUnknown, 12, 4, kUnknown}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"VoltsAmps", {kUnknown, 12, kUnknown, 3}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"WattsVolts", {36, 12, kUnknown, kUnknown}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"OhmsAmps", {kUnknown, kUnknown, 4, 3}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"WattsAmps", {36, kUnknown, kUnknown, 3}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"WattsOhms", {36, kUnknown, 4, kUnknown}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"HalfAmps", {kUnknown, 5, 2, kUnknown}, {u"12.50000", u"5.00000", u"2.00000", u"2.50000"}},
        RuleCase{"Thirds", {kUnknown, 10, 3, kUnknown}, {u"33.33333", u"10.00000", u"3.00000", u"3.33333"}},
        RuleCase{"SmallThirds", {kUnknown, 1, 3, kUnknown}, {u"0.33333", u"1.00000", u"3.00000", u"0.33333"}},
        RuleCase{"Mains", {kUnknown, 230, kUnknown, 10}, {u"2300.00000", u"230.00000", u"23.00000", u"10.00000"}},
        // Far from 1.0 the root is still exact, so the typed voltage survives.
        RuleCase{"KiloVolt", {kUnknown, 1000, 1, kUnknown}, {u"1000000.00000", u"1000.00000", u"1.00000", u"1000.00000"}},
        RuleCase{"MegaWatt", {1000000, kUnknown, 1, kUnknown}, {u"1000000.00000", u"1000.00000", u"1.00000", u"1000.00000"}},
        RuleCase{"Fraction", {kUnknown, 12.9f, 4, kUnknown}, {u"41.60250", u"12.90000", u"4.00000", u"3.22500"}},
        RuleCase{"LargestWatts", {2147483648.0f, kUnknown, 1, kUnknown}, {u"2147483648.00000", u"46340.94922", u"1.00000", u"46340.94922"}},
        RuleCase{"LargestVolts", {kUnknown, 2147483648.0f, 1, kUnknown}, {u"4611686018427387904.00000", u"2147483648.00000", u"1.00000", u"2147483648.00000"}},
        RuleCase{"ExactTie", {kUnknown, 1, 64, kUnknown}, {u"0.01562", u"1.00000", u"64.00000", u"0.01562"}},
        // Three or four known values: later rules overwrite what was typed.
        RuleCase{"ThreeKnown", {100, 12, 4, kUnknown}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"FourKnown", {100, 12, 4, 7}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        // Negatives are unknown and kept unless a rule overwrites them.
        RuleCase{"NegativeVolts", {kUnknown, -12, 4, kUnknown}, {u"0.00000", u"-12.00000", u"4.00000", u"0.00000"}},
        RuleCase{"NegativeOverwritten", {kUnknown, 12, 4, -3}, {u"36.00000", u"12.00000", u"4.00000", u"3.00000"}},
        RuleCase{"OneKnown", {5, kUnknown, kUnknown, kUnknown}, {u"5.00000", u"0.00000", u"0.00000", u"0.00000"}},
        RuleCase{"NoneKnown", {kUnknown, kUnknown, kUnknown, kUnknown}, {u"0.00000", u"0.00000", u"0.00000", u"0.00000"}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
// clang-format on

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(SolveCircuit, LeavesRecordBitForBitWhenFewerThanTwoKnown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CircuitQuantities records[] = {
        {-0.0f, nan, -7.5f, kUnknown},
        {kUnknown, -12, 4, kUnknown},
        {nan, nan, nan, 3},
        {-1, -2, -3, -4},
    };
    for (const auto& in : records) {
        CircuitQuantities q = in;
        SolveCircuit(q);
        EXPECT_TRUE(SameBits(q.watts, in.watts) && SameBits(q.volts, in.volts) &&
                    SameBits(q.ohms, in.ohms) && SameBits(q.amps, in.amps));
    }
}

// With every field inside the readable range, no rule may leave an infinity, a NaN, or a known
// value that rounded down to zero, whatever mix of values is typed.
TEST(SolveCircuit, StaysFiniteAndPositiveAcrossTheReadableRange) {
    const float smallest = 1e-9f;
    const float largest = 2147483648.0f;
    const float values[] = {kUnknown, -largest, smallest, 1.0f / 3.0f, 1, 7, 65536, largest};
    for (float w : values) {
        for (float v : values) {
            for (float r : values) {
                for (float a : values) {
                    CircuitQuantities q{w, v, r, a};
                    SolveCircuit(q);
                    for (float x : {q.watts, q.volts, q.ohms, q.amps}) {
                        ASSERT_TRUE(std::isfinite(x)) << w << ' ' << v << ' ' << r << ' ' << a;
                    }
                    const int known = (w > 0) + (v > 0) + (r > 0) + (a > 0);
                    if (known >= 2) {
                        EXPECT_TRUE(q.watts > 0 && q.volts > 0 && q.ohms > 0 && q.amps > 0)
                            << w << ' ' << v << ' ' << r << ' ' << a;
                    }
                }
            }
        }
    }
}

}  // namespace
