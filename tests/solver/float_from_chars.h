// std::from_chars for float and double where the C++ library has them, and a stand-in where it
// does not (libc++ 14, the WebAssembly build's): the tests write expected values as to_chars
// writes them and read them back through here. The stand-in reads the text's decimal and rounds
// it with the solver's own exact rounding, which the tests check against strtof and strtod.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

#include "solver/decimal_to_float.h"

// A decimal in the general format of from_chars, an optional '-', digits with an optional '.'
// fraction and an optional exponent, as 0.DIGITS x 10^exponent: what FloatOf and DoubleOf take.
struct ParsedDecimal {
    bool negative = false;
    std::string digits;  // the significant ones, at most kKeptDigits
    bool dropped = false;
    std::int64_t exponent = 0;
    const char* end = nullptr;  // where the decimal ends; nullptr for none
    LongDecimal Long() const { return {digits, dropped, exponent}; }
};

inline ParsedDecimal ParseDecimal(const char* first, const char* last) {
    constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;  // far beyond any double
    ParsedDecimal d;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = first;
    d.negative = p != last && *p == '-';
    p += d.negative ? 1 : 0;
    bool any = false;
    std::int64_t point = 0;
    const auto take = [&](bool whole) {
        for (; p != last && isDigit(*p); ++p) {
            any = true;
            if (d.digits.empty() && *p == '0') {
                point -= whole ? 0 : 1;
            } else {
                point += whole ? 1 : 0;
                if (d.digits.size() < kKeptDigits) {
                    d.digits += *p;
                } else {
                    d.dropped = d.dropped || *p != '0';
                }
            }
        }
    };
    take(true);
    if (p != last && *p == '.') {
        ++p;
        take(false);
    }
    if (!any) {
        return d;
    }
    std::int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        q += q != last && (*q == '-' || *q == '+') ? 1 : 0;
        if (q != last && isDigit(*q)) {
            for (; q != last && isDigit(*q); ++q) {
                exponent = std::min(exponent * 10 + (*q - '0'), kExponentCap);
            }
            exponent = negative ? -exponent : exponent;
            p = q;
        }
    }
    d.exponent = point + exponent;
    d.end = p;
    return d;
}

// Reads as std::from_chars(first, last, value) does in its general format: value is left alone
// on an error, and a nonzero decimal that rounds to infinity or to zero is out of range.
template <class T>
std::from_chars_result StandInFromChars(const char* first, const char* last, T& value) {
    const ParsedDecimal d = ParseDecimal(first, last);
    if (d.end == nullptr) {
        return {first, std::errc::invalid_argument};
    }
    T magnitude{};
    if constexpr (std::is_same_v<T, float>) {
        magnitude = FloatOf(d.Long());
    } else {
        magnitude = DoubleOf(d.Long());
    }
    if (!d.digits.empty() && (std::isinf(magnitude) || magnitude == T{0})) {
        return {d.end, std::errc::result_out_of_range};
    }
    value = d.negative ? -magnitude : magnitude;
    return {d.end, std::errc{}};
}

// The library's from_chars where it has one for T, the stand-in where it does not.
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
#ifdef BREVANT_NO_FLOAT_FROM_CHARS
    return StandInFromChars(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}
