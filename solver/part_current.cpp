#include "part_current.h"

#include <cstddef>
#include <cstdint>

#include "wide_uint.h"

namespace {

// a x 10^ea against b x 10^eb, for a and b of at most fourteen digits: -1, 0 or 1.
int CompareScaled(std::uint64_t a, int ea, std::uint64_t b, int eb) {
    if (a == 0 || b == 0) {
        return (a != 0) - (b != 0);
    }
    const int ma = ea + DigitCount(a);
    const int mb = eb + DigitCount(b);
    if (ma != mb) {
        return ma < mb ? -1 : 1;
    }
    // The same leading power of ten: aligned, both have at most fourteen digits.
    if (ea > eb) {
        a *= kPowersOfTen[static_cast<std::size_t>(ea - eb)];
    } else {
        b *= kPowersOfTen[static_cast<std::size_t>(eb - ea)];
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

int CompareCurrent(Decimal volts, const StandardValue& part, Decimal amps) {
    return CompareScaled(volts.digits, volts.exponent, std::uint64_t{amps.digits} * part.digits,
                         amps.exponent + part.exponent);
}

bool DrawsMoreThan(Decimal volts, const StandardValue& part, Decimal amps) {
    return CompareCurrent(volts, part, amps) > 0;
}

Decimal CurrentThrough(Decimal volts, const StandardValue& part, Decimal amps) {
    return CurrentOf(volts, part, amps).current;
}

Decimal CurrentDigits(Decimal volts, const StandardValue& part, Decimal amps, int compared) {
    if (volts.digits == 0 || part.digits == 0 || part.digits >= 1000) {
        return {};
    }
    Decimal current;
    for (int digits = 3; digits <= 6; ++digits) {
        // volts / part, both whole digits times powers of ten.
        current =
            RoundedFraction(volts.digits, part.digits, volts.exponent - part.exponent, digits);
        if (amps.digits == 0 || CompareScaled(current.digits, current.exponent, amps.digits,
                                              amps.exponent) == compared) {
            break;
        }
    }
    return current;
}
