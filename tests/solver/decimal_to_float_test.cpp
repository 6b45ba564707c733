// Decimals round exactly to float and double: the hard cases, read through the tests' stand-in
// for from_chars, run on every build, the WebAssembly one included, where strtof and strtod are
// what the rounding ends in; random decimals are compared with the C library's correctly rounded
// strtof and strtod, and where the C++ library has from_chars for floats, with it.
#include "solver/decimal_to_float.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "float_from_chars.h"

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
        // Values the solver and its readouts write, and the ends of the range.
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
    for (const Reader read : {Reader{FloatFromChars<T>}, Reader{StandInFromChars<T>}}) {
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

TEST(DecimalToFloat, RoundsHardCasesExactly) {
    ExpectReadsExactly(FloatCases(), kUntouchedFloat);
    ExpectReadsExactly(DoubleCases(), kUntouchedDouble);
}

// Decimals in every shape the general format allows, with exponents up to maxExponent either way,
// against the library's from_chars and the C library's strto*.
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
        const char* first = text.data();
        const char* last = text.data() + text.size();
        const ParsedDecimal decimal = ParseDecimal(first, last);
        if (decimal.end != nullptr) {
            T got{};
            if constexpr (std::is_same_v<T, float>) {
                got = FloatOf(decimal.Long());
            } else {
                got = DoubleOf(decimal.Long());
            }
            const std::string read(first, decimal.end);
            const T reference = std::is_same_v<T, float>
                                    ? std::strtof(read.c_str(), nullptr)
                                    : static_cast<T>(std::strtod(read.c_str(), nullptr));
            ASSERT_EQ(Bits(decimal.negative ? -got : got), Bits(reference)) << text;
        }
#ifndef BREVANT_NO_FLOAT_FROM_CHARS
        T expected = 12345;
        T got = 12345;
        const std::from_chars_result e = std::from_chars(first, last, expected);
        const std::from_chars_result g = StandInFromChars(first, last, got);
        ASSERT_EQ(Bits(got), Bits(expected)) << text;
        ASSERT_EQ(g.ptr, e.ptr) << text;
        ASSERT_TRUE(g.ec == e.ec) << text;
#endif
    }
}

// The tests' process is in the "C" locale unless a test sets another and puts it back.
TEST(DecimalToFloat, RoundsAsTheCLibraryAndFromChars) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ".");
    ExpectReadsAsTheLibrary<float>(50, 160);
    ExpectReadsAsTheLibrary<double>(340, 1000);
}

// Short decimals, as standard values and readouts are kept, round as their text does.
TEST(DecimalToFloat, RoundsShortDecimalsAsTheirText) {
    std::mt19937 rng(475);
    std::uniform_int_distribution<std::uint32_t> digits(1, 4294967295u);
    std::uniform_int_distribution<int> exponent(-55, 45);
    EXPECT_EQ(FloatOf(Decimal{}), 0.0f);
    EXPECT_EQ(FloatOf(Decimal{475, 1}), 4750.0f);
    EXPECT_EQ(FloatOf(Decimal{1, 39}), std::numeric_limits<float>::infinity());
    for (int i = 0; i < 100000; ++i) {
        const Decimal d{digits(rng) >> (i % 32), exponent(rng)};
        const std::string text = std::to_string(d.digits) + "e" + std::to_string(d.exponent);
        ASSERT_EQ(Bits(FloatOf(d)), Bits(std::strtof(text.c_str(), nullptr))) << text;
    }
}

// A float's exact value in scientific form, d.ddd...e+XX: every float has fewer than 120
// significant digits.
std::string ExactDigits(float value) {
    std::array<char, 160> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                    static_cast<double>(value), std::chars_format::scientific, 120)
                          .ptr;
    return std::string(buffer.data(), end);
}

// The order of two positive decimals, each as its significant digits and the exponent of the
// first: compared by text, apart from the arithmetic that Compare does.
std::strong_ordering OrderOf(std::string a, int aExponent, std::string b, int bExponent) {
    if (aExponent != bExponent) {
        return aExponent <=> bExponent;
    }
    while (!a.empty() && a.back() == '0') {
        a.pop_back();
    }
    while (!b.empty() && b.back() == '0') {
        b.pop_back();
    }
    const int order = a.compare(b);
    return order == 0  ? std::strong_ordering::equal
           : order < 0 ? std::strong_ordering::less
                       : std::strong_ordering::greater;
}

std::strong_ordering ExpectedOrder(Decimal decimal, float value) {
    const std::string digits = std::to_string(decimal.digits);
    const std::string exact = ExactDigits(value);
    const std::size_t e = exact.find('e');
    return OrderOf(digits, decimal.exponent + static_cast<int>(digits.size()) - 1,
                   exact.substr(0, 1) + exact.substr(2, e - 2), std::stoi(exact.substr(e + 1)));
}

struct CompareCase {
    Decimal decimal;
    float value;
    std::strong_ordering order;
};

// Where a decimal lies against a float: on it, where the float is that decimal, whatever the
// decimal's trailing zeros, and either side of it by the least the decimal's digits can say; at
// the ends of the range and far from the float.
TEST(CompareDecimalWithFloat, TellsTheSideExactly) {
    const float smallest = std::numeric_limits<float>::denorm_min();
    const float largest = std::numeric_limits<float>::max();
    const auto less = std::strong_ordering::less;
    const auto equal = std::strong_ordering::equal;
    const auto greater = std::strong_ordering::greater;
    const std::vector<CompareCase> cases = {
        {{1953125, -6}, 0x1.f4p0f, equal},
        {{1953124, -6}, 0x1.f4p0f, less},
        {{1953126, -6}, 0x1.f4p0f, greater},
        {{1234565, 0}, 1234565.0f, equal},
        {{123456500, -2}, 1234565.0f, equal},
        {{1, 10}, 0x1.2a05f2p33f, equal},
        {{1220703125, -13}, 0x1p-13f, equal},
        {{1220703124, -13}, 0x1p-13f, less},
        {{1220703126, -13}, 0x1p-13f, greater},
        {{1401298, -51}, smallest, less},
        {{1401299, -51}, smallest, greater},
        {{3402823, 32}, largest, less},
        {{3402824, 32}, largest, greater},
        {{4294967295u, 38}, largest, greater},
        {{1, -60}, smallest, less},
        {{1, -60}, 1.0f, less},
        {{1, 0}, smallest, greater},
    };
    for (const CompareCase& c : cases) {
        EXPECT_TRUE(Compare(c.decimal, c.value) == c.order)
            << c.decimal.digits << "e" << c.decimal.exponent << " against " << c.value;
        EXPECT_TRUE(ExpectedOrder(c.decimal, c.value) == c.order)
            << c.decimal.digits << "e" << c.decimal.exponent << " against " << c.value;
    }
}

// Decimals near a float, short and as long as the digits hold, against its exact value: its exact
// digits cut to each length, and one unit either side in the last digit kept.
TEST(CompareDecimalWithFloat, OrdersDecimalsNearAFloatAsTheirText) {
    std::mt19937 rng(173205);
    std::uniform_int_distribution<std::uint32_t> pattern(1,
                                                         Bits(std::numeric_limits<float>::max()));
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(pattern(rng));
        const std::string exact = ExactDigits(value);
        const std::size_t e = exact.find('e');
        const std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);
        const int exponent = std::stoi(exact.substr(e + 1));
        for (std::size_t count = 1; count <= 9; ++count) {
            const auto kept = static_cast<std::uint32_t>(std::stoul(digits.substr(0, count)));
            for (const std::uint32_t near : {kept - 1, kept, kept + 1}) {
                if (near == 0) {
                    continue;
                }
                const Decimal d{near, exponent - static_cast<int>(count) + 1};
                ASSERT_TRUE(Compare(d, value) == ExpectedOrder(d, value))
                    << near << "e" << d.exponent << " against " << exact;
            }
        }
    }
}

}  // namespace
