// std::from_chars for float and double where the C++ library has them, and a stand-in over
// strtof/strtod where it does not: libc++ 14 (the WebAssembly build's) lacks both. The build tries
// the library's and defines BREVANT_NO_FLOAT_FROM_CHARS only where they fail to compile.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace float_from_chars_detail {

inline float Strto(const char* text, float) {
    return std::strtof(text, nullptr);
}

inline double Strto(const char* text, double) {
    return std::strtod(text, nullptr);
}

}  // namespace float_from_chars_detail

// Reads as std::from_chars(first, last, value) does in its general format: an optional '-',
// digits with an optional '.' fraction, an optional exponent; value is left alone on an error,
// and a nonzero decimal that rounds to infinity or to zero is out of range. It does not read
// "inf" or "nan", which the solver never hands it. strtof and strtod are handed only digits, 'e'
// and a sign, never a decimal mark, so the process locale cannot change what they read; they
// round correctly, and every double or float and every midpoint between two of them has at most
// 767 significant digits, so the first 800 and whether any nonzero one follows decide.
template <class T>
std::from_chars_result StrtodFromChars(const char* first, const char* last, T& value) {
    constexpr std::size_t kKept = 800;
    constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;  // far beyond any double
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = first;
    const bool negative = p != last && *p == '-';
    p += negative ? 1 : 0;
    const char* intStart = p;
    while (p != last && isDigit(*p)) {
        ++p;
    }
    const char* intEnd = p;
    const char* fracStart = p;
    const char* fracEnd = p;
    if (p != last && *p == '.') {
        fracStart = fracEnd = ++p;
        while (fracEnd != last && isDigit(*fracEnd)) {
            ++fracEnd;
        }
        p = fracEnd;
    }
    if (intStart == intEnd && fracStart == fracEnd) {
        return {first, std::errc::invalid_argument};
    }
    std::int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool exponentNegative = q != last && *q == '-';
        q += q != last && (*q == '-' || *q == '+') ? 1 : 0;
        if (q != last && isDigit(*q)) {
            for (; q != last && isDigit(*q); ++q) {
                exponent = std::min(exponent * 10 + (*q - '0'), kExponentCap);
            }
            exponent = exponentNegative ? -exponent : exponent;
            p = q;
        }
    }

    // The significant digits, as 0.DIGITS x 10^point.
    std::array<char, kKept + 32> buffer;  // filled from the front, never read past out
    char* out = buffer.data();
    std::size_t count = 0;
    bool dropped = false;
    std::int64_t point = intEnd - intStart;
    const auto take = [&](const char* from, const char* to) {
        for (const char* d = from; d != to; ++d) {
            if (count == 0 && *d == '0') {
                --point;  // a leading zero
            } else if (count < kKept) {
                *out++ = *d;
                ++count;
            } else {
                dropped = dropped || *d != '0';
            }
        }
    };
    take(intStart, intEnd);
    take(fracStart, fracEnd);
    if (count == 0) {
        value = negative ? -T{0} : T{0};
        return {p, std::errc{}};
    }
    if (dropped) {
        *out++ = '1';
        ++count;
    }
    *out++ = 'e';
    const std::int64_t scale = std::clamp(exponent + point, -kExponentCap, kExponentCap) -
                               static_cast<std::int64_t>(count);
    out = std::to_chars(out, buffer.data() + buffer.size() - 1, scale).ptr;
    *out = '\0';
    const T magnitude = float_from_chars_detail::Strto(buffer.data(), T{});
    if (std::isinf(magnitude) || magnitude == T{0}) {
        return {p, std::errc::result_out_of_range};
    }
    value = negative ? -magnitude : magnitude;
    return {p, std::errc{}};
}

// The library's from_chars where it has one for T, the stand-in where it does not.
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
#ifdef BREVANT_NO_FLOAT_FROM_CHARS
    return StrtodFromChars(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}
