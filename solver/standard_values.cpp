#include "standard_values.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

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
// last value at or below it. From a value's leading digits, its lower neighbour is found at once.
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

// The decimal as a whole number of nine digits, 10^8 <= whole < 10^9, and the power of ten of its
// first digit: the value is whole x 10^(decade - 8). None for no value or more than nine digits.
struct NineDigits {
    std::uint64_t whole = 0;
    int decade = 0;
};

constexpr std::array<std::uint64_t, 11> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};

bool ToNineDigits(Decimal value, NineDigits& out) {
    if (value.digits == 0 || value.digits >= kPowersOfTen[9]) {
        return false;
    }
    int count = 1;
    while (value.digits >= kPowersOfTen[static_cast<std::size_t>(count)]) {
        ++count;
    }
    out.whole = value.digits * kPowersOfTen[static_cast<std::size_t>(9 - count)];
    out.decade = value.exponent + count - 1;
    return true;
}

float DecimalToFloat(std::uint32_t digits, int exponent) {
    // Both operands exact in float: one operation rounds once.
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (exponent >= -10 && exponent <= 10) {
        const auto d = static_cast<float>(digits);
        return exponent >= 0 ? d * kPowers[exponent] : d / kPowers[-exponent];
    }
    // Ten digits, "e", a sign and at most eleven exponent digits.
    std::array<char, 32> buffer;  // read only where written
    char* out = std::to_chars(buffer.data(), buffer.data() + 12, digits).ptr;
    out = std::copy_n("e", 1, out);
    out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;
    float value = 0.0f;
    std::from_chars(buffer.data(), out, value);
    return value;
}

// A series value in the nine-digit units of NineDigits: E24's two digits and E96's three.
std::uint64_t InNineDigits(std::uint32_t seriesDigits, bool threeDigits) {
    return std::uint64_t{seriesDigits} * (threeDigits ? 1000000 : 10000000);
}

}  // namespace

StandardValue NearestStandard(Decimal ohms, int series) {
    NineDigits value;
    if (!ToNineDigits(ohms, value)) {
        return {};
    }
    const std::uint32_t* table = nullptr;
    std::size_t step = 0;
    bool threeDigits = false;
    std::size_t full = 0;  // in the whole table: the last value at or below the leading digits
    switch (series) {
        case 6:
        case 12:
        case 24:
            table = kE24.data();
            step = kE24.size() / static_cast<std::size_t>(series);
            full = kE24Index[value.whole / 10000000 - 10];
            break;
        case 48:
        case 96:
            table = kE96.data();
            step = kE96.size() / static_cast<std::size_t>(series);
            threeDigits = true;
            full = kE96Index[value.whole / 1000000 - 100];
            break;
        default:
            return {};
    }
    const auto count = static_cast<std::size_t>(series);
    const auto at = [&](std::size_t i) { return table[i * step]; };
    // Series values are whole in the leading digits' units, so the last one at or below those
    // digits is the last one at or below the value.
    const std::size_t low = full / step;
    const std::uint64_t below = InNineDigits(at(low), threeDigits);
    // The next value up is in this decade, or the first of the next one, 10 x 10^decade.
    const bool nextDecade = low + 1 == count;
    const std::uint64_t above =
        nextDecade ? std::uint64_t{1000000000} : InNineDigits(at(low + 1), threeDigits);
    const int shift = threeDigits ? 2 : 1;
    StandardValue nearest;
    if (2 * value.whole <= below + above) {
        nearest.digits = at(low);
        nearest.exponent = value.decade - shift;
    } else {
        nearest.digits = nextDecade ? at(0) : at(low + 1);
        nearest.exponent = value.decade - shift + (nextDecade ? 1 : 0);
    }
    nearest.value = DecimalToFloat(nearest.digits, nearest.exponent);
    return nearest;
}

int DeviationInTenthsOfPercent(Decimal ohms, const StandardValue& standard) {
    NineDigits value;
    NineDigits part;
    if (!ToNineDigits(ohms, value) || !ToNineDigits({standard.digits, standard.exponent}, part) ||
        part.decade < value.decade - 1 || part.decade > value.decade + 1) {
        return 0;
    }
    // Both in units of 10^(value.decade - 9), where the part, within a decade, fits in 64 bits.
    std::uint64_t a = value.whole * 10;
    std::uint64_t b = part.whole * 10;
    if (part.decade > value.decade) {
        b *= 10;
    } else if (part.decade < value.decade) {
        b /= 10;
    }
    const std::uint64_t difference = a > b ? a - b : b - a;
    // 1000 x difference / value, rounded half up: exact in integers.
    const auto tenths = static_cast<int>((2000 * difference + a) / (2 * a));
    return b >= a ? tenths : -tenths;
}

bool IsInStandardRange(Decimal ohms) {
    NineDigits value;
    if (!ToNineDigits(ohms, value)) {
        return false;
    }
    return value.decade >= 0 &&
           (value.decade < 7 || (value.decade == 7 && value.whole == 100000000));
}

float StandardPowerRating(Decimal watts) {
    NineDigits value;
    if (!ToNineDigits(watts, value)) {
        return 0.0f;
    }
    // Twice the watts against each rating, all in sixteenths of a watt: 16 x watts <= 8 x rating.
    static constexpr std::uint64_t kEighths[] = {1, 2, 4, 8, 16, 40, 80, 200};
    static constexpr float kRatings[] = {0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 25.0f};
    // watts = whole x 10^(decade - 8): compare 16 x whole with eighths x 10^(8 - decade).
    if (value.decade > 1) {
        return 0.0f;  // 100 W and more
    }
    if (value.decade < -2) {
        return kRatings[0];  // below 10 mW, far within the smallest rating
    }
    const std::uint64_t sixteenths = 16 * value.whole;
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(8 - value.decade)];
    for (std::size_t i = 0; i < std::size(kEighths); ++i) {
        if (sixteenths <= kEighths[i] * scale) {
            return kRatings[i];
        }
    }
    return 0.0f;
}
