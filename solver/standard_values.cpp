#include "standard_values.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "float_from_chars.h"

namespace {

// E24 as IEC 60063 lists it, in tenths: eight of its values (2.7 3.0 3.3 3.6 3.9 4.3 4.7 8.2) are
// not what the rounded formula gives, so the series is a table. E12 and E6 are every second and
// fourth value of it.
constexpr std::array<std::uint32_t, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E96 in hundredths; E48 is every second value of it.
constexpr std::array<std::uint32_t, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// Where in a table of whole numbers each whole number of its decade falls: the index of the
// last value at or below it. From a value scaled into the decade, its whole part finds the
// neighbours at once.
template <std::size_t N>
constexpr auto IndexOf(const std::array<std::uint32_t, N>& values) {
    constexpr std::uint32_t kFirst = N == 24 ? 10 : 100;
    std::array<std::uint8_t, kFirst * 9> index{};
    std::size_t i = 0;
    for (std::uint32_t whole = kFirst; whole < kFirst * 10; ++whole) {
        while (i + 1 < N && values[i + 1] <= whole) {
            ++i;
        }
        index[whole - kFirst] = static_cast<std::uint8_t>(i);
    }
    return index;
}

constexpr auto kE24Index = IndexOf(kE24);
constexpr auto kE96Index = IndexOf(kE96);

// One decade of a series: its values as whole numbers, every step-th value of a full table, and
// the power of ten that makes them the decade from 1 to 10.
struct Decade {
    const std::uint32_t* values;
    const std::uint8_t* index;
    std::size_t count;
    std::size_t step;
    int scale;

    std::uint32_t operator[](std::size_t i) const { return values[i * step]; }
    // The last value at or below a whole number of the decade.
    std::size_t At(std::uint32_t whole) const {
        return index[whole - (scale == 1 ? 10 : 100)] / step;
    }
};

bool DecadeOf(int series, Decade& decade) {
    switch (series) {
        case 6:
        case 12:
        case 24:
            decade = {kE24.data(), kE24Index.data(), static_cast<std::size_t>(series),
                      kE24.size() / static_cast<std::size_t>(series), 1};
            return true;
        case 48:
        case 96:
            decade = {kE96.data(), kE96Index.data(), static_cast<std::size_t>(series),
                      kE96.size() / static_cast<std::size_t>(series), 2};
            return true;
        default:
            return false;
    }
}

// Powers of ten that double holds exactly.
constexpr auto kPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1.0;
    for (double& p : powers) {
        p = power;
        power *= 10.0;
    }
    return powers;
}();

// The sign of value - n x 10^e, exactly. Where n and 10^|e| are exact in double, one side of the
// comparison is exact and the other rounded once, and a rounding never crosses a number double
// holds: where the two differ, they differ as the exact ones do. Otherwise, and where they come
// out equal, the exact decimal digits of the float decide.
int Compare(float value, std::uint64_t n, int e) {
    if (n < (std::uint64_t{1} << 53) && (e < 0 ? -e : e) < static_cast<int>(kPowersOfTen.size())) {
        // For a negative exponent the value is scaled up instead: value x 10^-e, rounded once,
        // against the whole number n, which double holds.
        const double power = kPowersOfTen[static_cast<std::size_t>(e < 0 ? -e : e)];
        const double v = e < 0 ? static_cast<double>(value) * power : static_cast<double>(value);
        const double decimal = e < 0 ? static_cast<double>(n) : static_cast<double>(n) * power;
        if (v < decimal) {
            return -1;
        }
        if (v > decimal) {
            return 1;
        }
    }
    // Every float has a finite decimal expansion of at most 112 significant digits.
    std::array<char, 160> buffer;  // read only where to_chars wrote
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, 120)
                          .ptr;
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t mark = exact.find('e');
    int valueExponent = 0;
    std::from_chars(exact.data() + mark + (exact[mark + 1] == '+' ? 2 : 1), end, valueExponent);
    std::array<char, 24> nDigits;  // read only where to_chars wrote
    const char* nEnd = std::to_chars(nDigits.data(), nDigits.data() + nDigits.size(), n).ptr;
    const auto nCount = static_cast<std::size_t>(nEnd - nDigits.data());
    const int decimalExponent = e + static_cast<int>(nCount) - 1;
    if (valueExponent != decimalExponent) {
        return valueExponent < decimalExponent ? -1 : 1;
    }
    // Same leading power of ten: compare digit by digit, the point skipped.
    std::size_t i = 0;
    for (std::size_t k = 0; k < mark; ++k) {
        if (exact[k] == '.') {
            continue;
        }
        const char other = i < nCount ? nDigits[i] : '0';
        ++i;
        if (exact[k] != other) {
            return exact[k] < other ? -1 : 1;
        }
    }
    return i < nCount ? -1 : 0;
}

float DecimalToFloat(std::uint32_t digits, int exponent) {
    // Both operands exact in float: one operation rounds once.
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (exponent >= -10 && exponent <= 10) {
        const auto d = static_cast<float>(digits);
        return exponent >= 0 ? d * kPowers[exponent] : d / kPowers[-exponent];
    }
    // Ten digits, "e", a sign and at most four exponent digits.
    std::array<char, 32> buffer;  // read only where written
    char* out = std::to_chars(buffer.data(), buffer.data() + 12, digits).ptr;
    out = std::copy_n("e", 1, out);
    out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;
    float value = 0.0f;
    FloatFromChars(buffer.data(), out, value);
    return value;
}

}  // namespace

StandardValue NearestStandard(float ohms, int series) {
    Decade decade{};
    if (!(ohms > 0.0f) || !std::isfinite(ohms) || !DecadeOf(series, decade)) {
        return {};
    }
    // The decade 10^d <= ohms < 10^(d+1), and the value scaled into it, as the series' whole
    // numbers are. Only the last comparison below has to be exact: a value a hair from a
    // series value is nearest to it on either side of it, so these may round.
    // The binary exponent guesses the decade to within one, since log10(2) = 0.30103; a value
    // below the normal floats starts lower and is scaled up step by step.
    const int binary = static_cast<int>(std::bit_cast<std::uint32_t>(ohms) >> 23) - 127;
    int d = binary * 30103 / 100000;
    const int shift = decade.scale - d;
    const auto k = static_cast<std::size_t>(shift < 0 ? -shift : shift);
    // Scaled by multiplication, which a nearly exact power allows here.
    static constexpr auto kTenths = [] {
        std::array<double, kPowersOfTen.size()> inverse{};
        for (std::size_t i = 0; i < inverse.size(); ++i) {
            inverse[i] = 1.0 / kPowersOfTen[i];
        }
        return inverse;
    }();
    double scaled = static_cast<double>(ohms);
    if (k < kPowersOfTen.size()) {
        scaled *= shift >= 0 ? kPowersOfTen[k] : kTenths[k];
    } else {
        scaled *= std::pow(10.0, shift);
    }
    const double low10 = kPowersOfTen[static_cast<std::size_t>(decade.scale)];
    while (scaled < low10) {
        --d;
        scaled *= 10.0;
    }
    while (scaled >= 10.0 * low10) {
        ++d;
        scaled /= 10.0;
    }
    const int e = d - decade.scale;
    const std::size_t low = decade.At(static_cast<std::uint32_t>(scaled));
    StandardValue below{decade[low], e, 0.0f};
    // The next value up is in this decade, or the first of the next one.
    StandardValue above = low + 1 < decade.count ? StandardValue{decade[low + 1], e, 0.0f}
                                                 : StandardValue{decade[0], e + 1, 0.0f};
    // Halfway between them, in units of 10^(e - 1): (below + above) / 2 = 5 (below + above).
    const std::uint64_t aboveInUnits =
        above.exponent == e ? above.digits : std::uint64_t{above.digits} * 10;
    const std::uint64_t halfway = 5 * (std::uint64_t{below.digits} + aboveInUnits);
    StandardValue& nearest = Compare(ohms, halfway, e - 1) <= 0 ? below : above;
    nearest.value = DecimalToFloat(nearest.digits, nearest.exponent);
    return nearest;
}

float NearestStandardValue(float ohms, int series) {
    return NearestStandard(ohms, series).value;
}

float StandardPowerRating(float watts) {
    if (!(watts > 0.0f) || !std::isfinite(watts)) {
        return 0.0f;
    }
    static constexpr float kRatings[] = {0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 25.0f};
    // Twice a float is exact, but for the largest ones, which no rating reaches anyway.
    const double twice = 2.0 * static_cast<double>(watts);
    for (float rating : kRatings) {
        if (twice <= rating) {
            return rating;
        }
    }
    return 0.0f;
}
