#include "standard_values.h"

#include <array>
#include <cstddef>
#include <optional>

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
    // Counted without a loop: a press counts the digits of each value several times.
    int count = 1;
    for (std::size_t i = 1; i < 9; ++i) {
        count += static_cast<int>(value.digits >= kPowersOfTen[i]);
    }
    out.whole = value.digits * kPowersOfTen[static_cast<std::size_t>(9 - count)];
    out.decade = value.exponent + count - 1;
    return true;
}

// A series value in the nine-digit units of NineDigits: E24's two digits and E96's three.
std::uint64_t InNineDigits(std::uint32_t seriesDigits, bool threeDigits) {
    return std::uint64_t{seriesDigits} * (threeDigits ? 1000000 : 10000000);
}

// The value of a series nearest to value, and where it lies in value's own units (above the
// decade's last value, 10^9: the first of the next decade). The series is fixed where it is
// called, so that a press spends no branch and no call on choosing its table.
template <int Series>
StandardValue NearestIn(const NineDigits& value, std::uint64_t& inValueUnits) {
    static_assert(Series == 6 || Series == 12 || Series == 24 || Series == 48 || Series == 96);
    constexpr bool threeDigits = Series > 24;
    const std::uint32_t* const table = threeDigits ? kE96.data() : kE24.data();
    constexpr std::size_t step = (threeDigits ? kE96.size() : kE24.size()) / Series;
    // In the whole table: the last value at or below the leading digits.
    const std::size_t full = threeDigits ? kE96Index[value.whole / 1000000 - 100]
                                         : kE24Index[value.whole / 10000000 - 10];
    constexpr auto count = static_cast<std::size_t>(Series);
    const auto at = [&](std::size_t i) { return table[i * step]; };
    // Series values are whole in the leading digits' units, so the last one at or below those
    // digits is the last one at or below the value.
    const std::size_t low = full / step;
    const std::uint64_t below = InNineDigits(at(low), threeDigits);
    // The next value up is in this decade, or the first of the next one, 10 x 10^decade.
    const bool nextDecade = low + 1 == count;
    const std::uint64_t above =
        nextDecade ? std::uint64_t{1000000000} : InNineDigits(at(low + 1), threeDigits);
    constexpr int shift = threeDigits ? 2 : 1;
    // Whole values, not the fields of the result: halves written one by one and then read back
    // as one stall the read.
    const bool up = 2 * value.whole > below + above;
    inValueUnits = up ? above : below;
    const std::uint32_t digits = !up ? at(low) : nextDecade ? at(0) : at(low + 1);
    const int exponent = value.decade - shift + (up && nextDecade ? 1 : 0);
    return {digits, exponent};
}

StandardValue NearestIn(const NineDigits& value, int series) {
    std::uint64_t inValueUnits = 0;
    switch (series) {
        case 6:
            return NearestIn<6>(value, inValueUnits);
        case 12:
            return NearestIn<12>(value, inValueUnits);
        case 24:
            return NearestIn<24>(value, inValueUnits);
        case 48:
            return NearestIn<48>(value, inValueUnits);
        case 96:
            return NearestIn<96>(value, inValueUnits);
        default:
            return {};
    }
}

// How far a part of b x 10^(value.decade - 9) lies from value, in tenths of a percent of it.
int DeviationIn(const NineDigits& value, std::uint64_t b) {
    // Both in units of 10^(value.decade - 9), where the part, within a decade, fits in 64 bits.
    const std::uint64_t a = value.whole * 10;
    const std::uint64_t difference = a > b ? a - b : b - a;
    // 1000 x difference / value, rounded half up: exact in integers.
    const auto tenths = static_cast<int>((2000 * difference + a) / (2 * a));
    return b >= a ? tenths : -tenths;
}

int DeviationOf(const NineDigits& value, Decimal standard) {
    NineDigits part;
    if (!ToNineDigits(standard, part) || part.decade < value.decade - 1 ||
        part.decade > value.decade + 1) {
        return 0;
    }
    std::uint64_t b = part.whole * 10;
    if (part.decade > value.decade) {
        b *= 10;
    } else if (part.decade < value.decade) {
        b /= 10;
    }
    return DeviationIn(value, b);
}

bool InStandardRange(const NineDigits& value) {
    return value.decade >= 0 &&
           (value.decade < 7 || (value.decade == 7 && value.whole == 100000000));
}

}  // namespace

StandardValue NearestStandard(Decimal ohms, int series) {
    NineDigits value;
    return ToNineDigits(ohms, value) ? NearestIn(value, series) : StandardValue{};
}

int DeviationInTenthsOfPercent(Decimal ohms, const StandardValue& standard) {
    NineDigits value;
    return ToNineDigits(ohms, value) ? DeviationOf(value, {standard.digits, standard.exponent}) : 0;
}

bool IsInStandardRange(Decimal ohms) {
    NineDigits value;
    return ToNineDigits(ohms, value) && InStandardRange(value);
}

std::optional<StandardParts> StandardPartsOf(Decimal ohms) {
    NineDigits value;
    if (!ToNineDigits(ohms, value) || !InStandardRange(value)) {
        return std::nullopt;
    }
    // Each deviation from where the search found its part, in the value's own units: the part
    // need not be read back into them.
    StandardParts parts;
    std::uint64_t e24 = 0;
    std::uint64_t e96 = 0;
    parts.e24 = NearestIn<24>(value, e24);
    parts.e96 = NearestIn<96>(value, e96);
    parts.e24Tenths = DeviationIn(value, e24 * 10);
    parts.e96Tenths = DeviationIn(value, e96 * 10);
    return parts;
}

std::optional<std::size_t> PowerRatingOf(Decimal watts) {
    NineDigits value;
    if (!ToNineDigits(watts, value)) {
        return std::nullopt;
    }
    // Twice the watts against each rating, all in sixteenths of a watt: 16 x watts <= 8 x rating.
    // watts = whole x 10^(decade - 8): compare 16 x whole with eighths x 10^(8 - decade).
    if (value.decade > 1) {
        return kPowerRatings.size();  // 100 W and more
    }
    if (value.decade < -2) {
        return 0;  // below 10 mW, far within the smallest rating
    }
    const std::uint64_t sixteenths = 16 * value.whole;
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(8 - value.decade)];
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i) {
        if (sixteenths <= kPowerRatings[i].eighths * scale) {
            return i;
        }
    }
    return kPowerRatings.size();
}
