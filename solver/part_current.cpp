#include "part_current.h"

#include <cstdint>
#include <iterator>

#include "wide_uint.h"

namespace {

constexpr std::uint64_t kPowersOfTen[] = {
    1,           10,           100,           1000,           10000,
    100000,      1000000,      10000000,      100000000,      1000000000,
    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

int DigitCount(std::uint64_t n) {
    int count = 1;
    while (count < static_cast<int>(std::size(kPowersOfTen)) && n >= kPowersOfTen[count]) {
        ++count;
    }
    return count;
}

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
        a *= kPowersOfTen[ea - eb];
    } else {
        b *= kPowersOfTen[eb - ea];
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

bool DrawsMoreThan(Decimal volts, const StandardValue& part, Decimal amps) {
    return CompareScaled(volts.digits, volts.exponent, std::uint64_t{amps.digits} * part.digits,
                         amps.exponent + part.exponent) > 0;
}

Decimal CurrentThrough(Decimal volts, const StandardValue& part, Decimal amps) {
    if (volts.digits == 0 || part.digits == 0 || part.digits >= 1000) {
        return {};
    }
    const int exact =
        CompareScaled(volts.digits, volts.exponent, std::uint64_t{amps.digits} * part.digits,
                      amps.exponent + part.exponent);
    Decimal current;
    for (int digits = 3; digits <= 6; ++digits) {
        // volts / part, both whole digits times powers of ten.
        current =
            RoundedFraction(volts.digits, part.digits, volts.exponent - part.exponent, digits);
        if (amps.digits == 0 ||
            CompareScaled(current.digits, current.exponent, amps.digits, amps.exponent) == exact) {
            break;
        }
    }
    return current;
}
