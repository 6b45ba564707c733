/*
 * Splits a standard value into decimal digits and casts them, and any non-negative exponent,
 * straight to BandColour, so the enum's order must stay as it is.
 */
#include "colour_bands.h"

ColourBands BandsOf(const StandardValue& value, int series) {
    if (series != 12 && series != 24 && series != 96) {
        return {};
    }
    // As many digits as the bands hold: 4.7 kΩ is 47 x 10^2 whether it came as 47 or 4700.
    const StandardValue v = InSeriesDigits(value, series);
    const std::size_t digitBands = series == 96 ? 3 : 2;
    // An exponent of 10 would cast to gold, which already means 10^-1.
    if (v.digits == 0 || v.exponent < -2 || v.exponent > 9) {
        return {};
    }
    std::uint32_t digits = v.digits;
    const int exponent = v.exponent;
    ColourBands bands;
    // Fills from the last digit back: 47 puts violet at index 1, then yellow at index 0.
    for (std::size_t i = digitBands; i-- > 0;) {
        bands.colours[i] = static_cast<BandColour>(digits % 10);
        digits /= 10;
    }
    // Negative exponents cannot be cast: 0.47 Ω, 47 with -2, takes silver.
    bands.colours[digitBands] = exponent == -2   ? BandColour::kSilver
                                : exponent == -1 ? BandColour::kGold
                                                 : static_cast<BandColour>(exponent);
    bands.colours[digitBands + 1] = series == 96 ? BandColour::kBrown : BandColour::kGold;
    bands.count = digitBands + 2;
    return bands;
}
