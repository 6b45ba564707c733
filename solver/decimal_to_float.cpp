#include "decimal_to_float.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

// What sets float and double apart here: the powers of ten each holds exactly, and the decimal
// exponents past which 0.DIGITS x 10^exponent is certainly above the largest finite value, or
// below half the smallest subnormal.
template <class T>
struct Limits;

template <>
struct Limits<float> {
    static constexpr std::int64_t kLargestExactPower = 10;
    static constexpr std::int64_t kHighestExponent = 39;  // 0.1 x 10^40 > 3.41e38
    static constexpr std::int64_t kLowestExponent = -45;  // 0.99 x 10^-46 < 0.7e-45
};

template <>
struct Limits<double> {
    static constexpr std::int64_t kLargestExactPower = 22;
    static constexpr std::int64_t kHighestExponent = 309;  // 0.1 x 10^310 > 1.8e308
    static constexpr std::int64_t kLowestExponent = -323;  // 0.99 x 10^-324 < 2.47e-324
};

template <class T>
constexpr auto kPowersOfTen = [] {
    std::array<T, Limits<T>::kLargestExactPower + 1> powers{};
    T power = 1;
    for (T& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// whole x 10^power where T holds both the whole number and the power of ten exactly: one
// multiplication or division rounds once and correctly. Returns false when it does not.
template <class T>
bool RoundExact(std::uint64_t whole, std::int64_t power, T& value) {
    constexpr std::uint64_t kExact = std::uint64_t{1} << std::numeric_limits<T>::digits;
    if (whole > kExact || power > Limits<T>::kLargestExactPower ||
        power < -Limits<T>::kLargestExactPower) {
        return false;
    }
    const auto exact = static_cast<T>(whole);
    value = power >= 0 ? exact * kPowersOfTen<T>[static_cast<std::size_t>(power)]
                       : exact / kPowersOfTen<T>[static_cast<std::size_t>(-power)];
    return true;
}

// The common case, a few digits and a small exponent, rounded as RoundExact rounds it. Returns
// false when the decimal is not of that kind.
template <class T>
bool RoundShort(std::string_view digits, std::int64_t exponent, T& value) {
    if (digits.size() > 19) {
        return false;
    }
    std::uint64_t whole = 0;
    for (const char d : digits) {
        whole = whole * 10 + static_cast<std::uint64_t>(d - '0');
    }
    return RoundExact(whole, exponent - static_cast<std::int64_t>(digits.size()), value);
}

#ifdef BREVANT_NO_FLOAT_FROM_CHARS
float Strto(const char* text, float) {
    return std::strtof(text, nullptr);
}

double Strto(const char* text, double) {
    return std::strtod(text, nullptr);
}
#endif

// "DIGITSeN", read by the C++ library, or where it lacks from_chars for T by the C library: it
// is handed only digits, 'e' and a sign, never a decimal mark, so the process locale cannot
// change what it reads. Both round correctly, to a subnormal or zero below the normal range.
template <class T>
T RoundLong(const LongDecimal& decimal, std::string_view digits) {
    std::array<char, kKeptDigits + 32> text;  // filled from the front, never read past its end
    char* out = std::copy(digits.begin(), digits.end(), text.data());
    std::int64_t count = static_cast<std::int64_t>(digits.size());
    if (decimal.dropped) {
        *out++ = '1';
        ++count;
    }
    *out++ = 'e';
    out = std::to_chars(out, text.data() + text.size() - 1, decimal.exponent - count).ptr;
    *out = '\0';
#ifdef BREVANT_NO_FLOAT_FROM_CHARS
    return Strto(text.data(), T{});
#else
    T value{};
    if (std::from_chars(text.data(), out, value).ec == std::errc::result_out_of_range) {
        return decimal.exponent > 0 ? std::numeric_limits<T>::infinity() : T{0};
    }
    return value;
#endif
}

template <class T>
T Round(const LongDecimal& decimal) {
    std::string_view digits = decimal.digits;
    if (digits.empty()) {
        return T{0};
    }
    // Trailing zeros say nothing where no digit was dropped after them.
    if (!decimal.dropped) {
        while (digits.back() == '0') {
            digits.remove_suffix(1);
        }
        T value{};
        if (RoundShort(digits, decimal.exponent, value)) {
            return value;
        }
    }
    if (decimal.exponent > Limits<T>::kHighestExponent) {
        return std::numeric_limits<T>::infinity();
    }
    if (decimal.exponent < Limits<T>::kLowestExponent) {
        return T{0};
    }
    return RoundLong<T>(decimal, digits);
}

}  // namespace

bool ExactFloatOf(std::uint64_t whole, std::int64_t power, float& value) {
    return RoundExact(whole, power, value);
}

float FloatOf(const LongDecimal& decimal) {
    return Round<float>(decimal);
}

double DoubleOf(const LongDecimal& decimal) {
    return Round<double>(decimal);
}

namespace {

template <class T>
T RoundShortDecimal(Decimal decimal) {
    if (decimal.digits == 0) {
        return T{0};
    }
    std::array<char, 10> digits;  // a std::uint32_t's digits
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), decimal.digits).ptr;
    const std::string_view written(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return Round<T>(
        LongDecimal{written, false, decimal.exponent + static_cast<std::int64_t>(written.size())});
}

// A whole number of up to 192 bits, its most significant 32 first.
using Wide = std::array<std::uint32_t, 6>;

Wide WideOf(std::uint32_t number) {
    Wide wide{};
    wide.back() = number;
    return wide;
}

// number x factor^times, where that stays below 2^192.
void Multiply(Wide& number, std::uint32_t factor, std::int64_t times) {
    for (; times > 0; --times) {
        std::uint64_t carry = 0;
        for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
            const std::uint64_t product = std::uint64_t{*limb} * factor + carry;
            *limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }
}

}  // namespace

float FloatOf(Decimal decimal) {
    return RoundShortDecimal<float>(decimal);
}

double DoubleOf(Decimal decimal) {
    return RoundShortDecimal<double>(decimal);
}

std::strong_ordering Compare(Decimal decimal, float value) {
    // Rounding never reverses an order, and every float is a double: a decimal that rounds to
    // another double lies on that double's side of the float.
    const double rounded = DoubleOf(decimal);
    if (rounded != static_cast<double>(value)) {
        return rounded < static_cast<double>(value) ? std::strong_ordering::less
                                                    : std::strong_ordering::greater;
    }
    // Within half a double's spacing of the float, the decimal is digits x 10^exponent with
    // exponent from -54 to 38, and the float m x 2^q: multiplied by 2^-min(q, exponent) and, for
    // a negative exponent, by 5^-exponent, both are whole numbers below 2^24 x 5^54 < 2^150.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t biased = bits >> 23;
    const std::uint32_t m = biased == 0 ? bits & 0x7fffff : (bits & 0x7fffff) | 0x800000;
    const std::int64_t q = biased == 0 ? -149 : std::int64_t{biased} - 150;
    const std::int64_t k = decimal.exponent;
    const std::int64_t lowest = std::min(q, k);
    Wide floatSide = WideOf(m);
    Multiply(floatSide, 2, q - lowest);
    Multiply(floatSide, 5, -k);
    Wide decimalSide = WideOf(decimal.digits);
    Multiply(decimalSide, 2, k - lowest);
    Multiply(decimalSide, 5, k);
    if (decimalSide == floatSide) {
        return std::strong_ordering::equal;
    }
    return decimalSide < floatSide ? std::strong_ordering::less : std::strong_ordering::greater;
}
