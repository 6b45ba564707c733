// The writer's digits of every positive finite float against to_chars: its shortest digits
// against the shortest form, and its six digits, worked out from the shortest ones, against
// to_chars with a precision, which rounds the exact binary value once. Two thousand million floats
// each, minutes of processor time, shared by four threads. It runs only when BREVANT_EXHAUSTIVE is
// set (BREVANT_EXHAUSTIVE=1 ctest -L exhaustive); every run of the solver's tests checks a sample
// of the same, chosen where the digits can go wrong.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <limits>
#include <thread>

#include "digits_by_to_chars.h"
#include "solver/quantity_writer.h"
#include "solver/shortest_digits.h"

namespace {

constexpr unsigned kThreads = 4;

struct Mismatches {
    std::uint64_t count = 0;
    std::uint32_t first = 0;  // the bits of the first float that differed
};

// Every kThreads-th float from the thread's own first one, written both ways.
template <class Mine, class Theirs>
Mismatches CheckEvery(std::uint32_t first, Mine mine, Theirs theirs) {
    const auto end = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());
    Mismatches m;
    for (std::uint32_t bits = first; bits < end; bits += kThreads) {
        const float value = std::bit_cast<float>(bits);
        const Decimal expected = theirs(value);
        const Decimal got = mine(value);
        if (got.digits != expected.digits || got.exponent != expected.exponent) {
            m.first = m.count++ == 0 ? bits : m.first;
        }
    }
    return m;
}

template <class Mine, class Theirs>
void CheckEveryFloat(Mine mine, Theirs theirs) {
    if (std::getenv("BREVANT_EXHAUSTIVE") == nullptr) {
        GTEST_SKIP() << "every float is checked only with BREVANT_EXHAUSTIVE set";
    }
    std::array<Mismatches, kThreads> found;
    std::array<std::thread, kThreads> threads;
    for (unsigned i = 0; i < kThreads; ++i) {
        threads[i] = std::thread([&, i] { found[i] = CheckEvery(1 + i, mine, theirs); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (const Mismatches& m : found) {
        EXPECT_EQ(m.count, 0u) << "first at " << std::hexfloat << std::bit_cast<float>(m.first);
    }
}

TEST(ShortestDigitsOf, WritesEveryFloatAsToCharsShortestForm) {
    CheckEveryFloat(ShortestDigitsOf, ShortestDigitsByToChars);
}

TEST(SixDigitsOf, RoundsEveryFloatAsToCharsWithAPrecision) {
    CheckEveryFloat(SixDigitsOf, SixDigitsByToChars);
}

}  // namespace
