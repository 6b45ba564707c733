#include "standard_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "standard_series.h"
#include "wide_uint.h"

namespace {

// The decimal as a whole number of nine digits, 10^8 <= whole < 10^9, and the power of ten of its
// first digit: the value is whole x 10^(decade - 8). None for no value or more than nine digits.
struct NineDigits {
    std::uint64_t whole = 0;
    int decade = 0;
};

bool ToNineDigits(Decimal value, NineDigits& out) {
    if (value.digits == 0 || value.digits >= kPowersOfTen[9]) {
        return false;
    }
    // Counted without a loop: a press counts the digits of each value several times.
    const int count = DigitCount(value.digits);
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
    std::uint64_t e12 = 0;
    std::uint64_t e24 = 0;
    std::uint64_t e96 = 0;
    parts.e12 = NearestIn<12>(value, e12);
    parts.e24 = NearestIn<24>(value, e24);
    parts.e96 = NearestIn<96>(value, e96);
    parts.e12Tenths = DeviationIn(value, e12 * 10);
    parts.e24Tenths = DeviationIn(value, e24 * 10);
    parts.e96Tenths = DeviationIn(value, e96 * 10);
    return parts;
}

StandardValue InSeriesDigits(const StandardValue& value, int series) {
    if (value.digits == 0 ||
        (series != 6 && series != 12 && series != 24 && series != 48 && series != 96)) {
        return {};
    }
    const std::uint32_t first = series > 24 ? 100 : 10;
    StandardValue v = value;
    while (v.digits % 10 == 0 && v.digits >= first * 10) {
        v.digits /= 10;
        ++v.exponent;
    }
    while (v.digits < first) {
        v.digits *= 10;
        --v.exponent;
    }
    return v.digits < first * 10 ? v : StandardValue{};
}

StandardValue NextStandardAbove(const StandardValue& value, int series) {
    const StandardValue v = InSeriesDigits(value, series);
    if (v.digits == 0) {
        return {};
    }
    const bool threeDigits = series > 24;
    const std::uint32_t* const table = threeDigits ? kE96.data() : kE24.data();
    const std::size_t count = threeDigits ? kE96.size() : kE24.size();
    const std::size_t step = count / static_cast<std::size_t>(series);
    // Where the digits are in the table, found at once, and whether they are the series' own.
    const std::size_t i = threeDigits ? kE96Index[v.digits - 100] : kE24Index[v.digits - 10];
    if (table[i] != v.digits || i % step != 0) {
        return {};
    }
    return i + step < count ? StandardValue{table[i + step], v.exponent}
                            : StandardValue{table[0], v.exponent + 1};
}

std::size_t RatingIndexOf(Decimal watts) {
    NineDigits value;
    if (!ToNineDigits(watts, value)) {
        return kNoRating;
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

std::size_t RatingIndexOf(Decimal watts, std::uint64_t part, std::uint64_t whole) {
    NineDigits value;
    if (!ToNineDigits(watts, value) || part == 0 || whole == 0) {
        return kNoRating;
    }
    if (value.decade < -2) {
        return 0;  // below 10 mW, and so every share of it, far within the smallest rating
    }
    // Twice the share against each rating, in sixteenths of a watt: 16 x watts x part <= 8 x
    // rating x whole, where watts = whole x 10^(decade - 8). The power of ten goes to the side
    // where it is a whole number.
    const int shift = value.decade - 8;
    if (shift > 10) {
        return kPowerRatings.size();  // from 10^19 W: every share of a whole below 2^40 is above
    }
    if (shift <= 0 && part < 1000000000) {
        // Within 64 bits for a part below 10^9, as a pair's always is (16 x 10^9 x 10^8 at the
        // most): the least whole number of sixteenths at or above the share, by one division,
        // against each rating in sixteenths. Exact, and a third of the time of the doubles and
        // 128-bit products below, which a pair's two ratings made a tenth of a press with the
        // panel.
        const std::uint64_t power = 16 * value.whole * part;
        const std::uint64_t least = power / whole + (power % whole != 0 ? 1 : 0);
        const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(-shift)];
        std::size_t i = 0;
        while (i < kPowerRatings.size() && least > kPowerRatings[i].eighths * scale) {
            ++i;
        }
        return i;
    }
    WideUint power = WideUint::Product(16 * value.whole, part);
    if (shift > 0) {
        power = power * kPowersOfTen[static_cast<std::size_t>(shift)];
    }
    const std::uint64_t scale = shift < 0 ? kPowersOfTen[static_cast<std::size_t>(-shift)] : 1;
    const auto within = [&](std::size_t i) {
        return power <= WideUint::Product(kPowerRatings[i].eighths * scale, whole);
    };
    // The rating the doubles find, then made exact at its edge, where they may miss by one: two
    // exact comparisons instead of one a rating.
    const double sixteenths =
        power.ToDouble() / (static_cast<double>(scale) * static_cast<double>(whole));
    std::size_t i = 0;
    while (i < kPowerRatings.size() && sixteenths > kPowerRatings[i].eighths) {
        ++i;
    }
    while (i < kPowerRatings.size() && !within(i)) {
        ++i;
    }
    while (i > 0 && within(i - 1)) {
        --i;
    }
    return i;
}
