// The stand-in for std::from_chars on float and double reads exactly as the library's: the hard
// cases run on every build, the WebAssembly one included, where strtof and strtod are what the
// solver reads with; where the library has its own, random decimals over the field range and
// beyond are compared with it.
#include "solver/float_from_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

template <class T>
struct HardCase {
    std::string text;
    T value;  // written in hexadecimal where it matters, so no library computed it
    std::size_t length;
    std::errc ec = std::errc{};
};

// Halfway between 1 and the next float, and the next double.
const std::string kFloatTie = "1.000000059604644775390625";
const std::string kDoubleTie = "1.00000000000000011102230246251565404236316680908203125";

constexpr float kUntouchedFloat = 12345.0f;
constexpr double kUntouchedDouble = 12345.0;

std::vector<HardCase<float>> FloatCases() {
    constexpr float kUntouched = kUntouchedFloat;
    return {
        {"1", 1.0f, 1},
        {".5", 0.5f, 2},
        {"-0", -0.0f, 2},
        {"00012.50e-1", 1.25f, 11},
        {"0.1", 0x1.99999ap-4f, 3},
        // Ties go to the even neighbour; anything past a tie, however far, goes up.
        {kFloatTie, 1.0f, kFloatTie.size()},
        {kFloatTie + "0001", 0x1.000002p0f, kFloatTie.size() + 4},
        {kFloatTie + std::string(200, '0') + "1", 0x1.000002p0f, kFloatTie.size() + 201},
        {"1.000000178813934326171875", 0x1.000004p0f, 26},
        {"1.00000017881393432617187499", 0x1.000002p0f, 28},
        // The field's limit and floor, and values the solver and its readouts write.
        {"2147483647", 0x1p31f, 10},
        {"2147483584", 0x1p31f, 10},
        {"2147483583", 0x1.fffffep30f, 10},
        {"1e-9", 0x1.12e0bep-30f, 4},
        {"9.99999971718068e-10", 0x1.12e0bep-30f, 20},
        {"2.5531915e-3", 0x1.4ea6e4p-9f, 12},
        {"333.33334e-3", 0x1.555556p-2f, 12},
        {"4.65661e-19", 0x1.12e0b4p-61f, 11},
        {"7.038531e-26", 0x1.5c87fap-84f, 12},
        {"123456789012345678901234567890e-20", 0x1.26580cp30f, 34},
        {"3.4028235e38", 0x1.fffffep127f, 12},
        {"1.17549435e-38", 0x1p-126f, 14},
        // Where the number ends: an exponent without digits is not part of it.
        {"4.7e3x", 4700.0f, 5},
        {"1e", 1.0f, 1},
        {"1e+", 1.0f, 1},
        {"5.E2", 500.0f, 4},
        // Nothing to read, or out of range: the value stays as it was.
        {"", kUntouched, 0, std::errc::invalid_argument},
        {"-", kUntouched, 0, std::errc::invalid_argument},
        {"+1", kUntouched, 0, std::errc::invalid_argument},
        {".e5", kUntouched, 0, std::errc::invalid_argument},
        {"3.4028236e38", kUntouched, 12, std::errc::result_out_of_range},
        {"1e39", kUntouched, 4, std::errc::result_out_of_range},
        {"1e-46", kUntouched, 5, std::errc::result_out_of_range},
        {"1e99999999999999999999999", kUntouched, 25, std::errc::result_out_of_range},
    };
}

std::vector<HardCase<double>> DoubleCases() {
    constexpr double kUntouched = kUntouchedDouble;
    return {
        {"0.1", 0x1.999999999999ap-4, 3},
        {"-0.000", -0.0, 6},
        {"1e-9", 0x1.12e0be826d695p-30, 4},
        {"123456789012345678901234567890e-20", 0x1.26580b487e6b7p30, 34},
        // Past 767 digits only whether a nonzero digit follows may count.
        {kDoubleTie, 1.0, kDoubleTie.size()},
        {kDoubleTie + "0001", 0x1.0000000000001p0, kDoubleTie.size() + 4},
        {kDoubleTie + std::string(900, '0') + "1", 0x1.0000000000001p0, kDoubleTie.size() + 901},
        {"1.7976931348623157e308", 0x1.fffffffffffffp1023, 22},
        {"2.2250738585072014e-308", 0x1p-1022, 23},
        {"4.9406564584124654e-324", 0x0.0000000000001p-1022, 23},
        {"1.7976931348623159e308", kUntouched, 22, std::errc::result_out_of_range},
        {"2e-324", kUntouched, 6, std::errc::result_out_of_range},
        {"x", kUntouched, 0, std::errc::invalid_argument},
    };
}

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

std::uint64_t Bits(double d) {
    return std::bit_cast<std::uint64_t>(d);
}

template <class T>
void ExpectReadsExactly(const std::vector<HardCase<T>>& cases, T untouched) {
    using Reader = std::from_chars_result (*)(const char*, const char*, T&);
    for (const Reader read : {Reader{FloatFromChars<T>}, Reader{StrtodFromChars<T>}}) {
        for (const HardCase<T>& c : cases) {
            T value = untouched;
            const std::from_chars_result r =
                read(c.text.data(), c.text.data() + c.text.size(), value);
            EXPECT_EQ(Bits(value), Bits(c.value)) << c.text << " read as " << value;
            EXPECT_EQ(static_cast<std::size_t>(r.ptr - c.text.data()), c.length) << c.text;
            EXPECT_TRUE(r.ec == c.ec) << c.text;
        }
    }
}

TEST(FloatFromChars, ReadsHardCasesExactly) {
    ExpectReadsExactly(FloatCases(), kUntouchedFloat);
    ExpectReadsExactly(DoubleCases(), kUntouchedDouble);
}

// Decimals as the solver hands them over (".DIGITS" with an exponent, "DIGITSeEXP") and in every
// other shape the general format allows, with exponents up to maxExponent either way.
template <class T>
void ExpectReadsAsTheLibrary(unsigned maxExponent, unsigned longDigits) {
    std::mt19937 rng(20240601);
    const auto below = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
    for (int i = 0; i < 200000; ++i) {
        std::string text = below(4) == 0 ? "-" : "";
        for (unsigned k = below(16); k > 0; --k) {
            text += static_cast<char>('0' + below(10));
        }
        if (below(2) != 0) {
            text += '.';
            for (unsigned k = below(below(8) == 0 ? longDigits : 24); k > 0; --k) {
                text += static_cast<char>('0' + below(10));
            }
        }
        if (below(4) != 0) {
            text += below(2) != 0 ? 'e' : 'E';
            text += below(3) == 0 ? "" : below(2) != 0 ? "-" : "+";
            text += std::to_string(below(below(2) != 0 ? maxExponent : 5));
        }
        T expected = 12345;
        T got = 12345;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        const std::from_chars_result e = std::from_chars(first, last, expected);
        const std::from_chars_result g = StrtodFromChars(first, last, got);
        ASSERT_EQ(Bits(got), Bits(expected)) << text;
        ASSERT_EQ(g.ptr, e.ptr) << text;
        ASSERT_TRUE(g.ec == e.ec) << text;
    }
}

TEST(StrtodFromChars, ReadsAsTheLibrarysFromCharsOnTheFieldRange) {
#ifdef BREVANT_NO_FLOAT_FROM_CHARS
    GTEST_SKIP() << "this C++ library has no float from_chars to compare with; the hard cases "
                    "check the stand-in here";
#else
    ExpectReadsAsTheLibrary<float>(50, 160);
    ExpectReadsAsTheLibrary<double>(340, 1000);
#endif
}

}  // namespace
