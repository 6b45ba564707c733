#include "quantity_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

#include "decimal_to_float.h"
#include "shortest_digits.h"
#include "wide_uint.h"

namespace {

// A decimal's significant digits as a whole number, d.ddd x 10^exponent: count digits, the
// first of them not 0 and the last not 0, and the power of ten of the first; what every writer
// below works from. Kept as a number, not as characters: the characters, written by to_chars and
// read back one by one, cost a quarter more than writing the number's digits where they go.
struct Digits {
    std::uint32_t digits = 0;
    std::size_t count = 0;
    int exponent = 0;
};

// The digits of a decimal, trailing zeros dropped; for digits above 0.
Digits DigitsOf(Decimal decimal) {
    std::uint32_t digits = decimal.digits;
    int exponent = decimal.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    const auto count = static_cast<std::size_t>(DigitCount(digits));
    return {digits, count, exponent + static_cast<int>(count) - 1};
}

Decimal DecimalOf(const Digits& d) {
    return {d.digits, d.exponent - static_cast<int>(d.count - 1)};
}

// Rounds the shortest digits of a normal float to six in place, as the float's exact value
// rounds, ties to even. A normal float's spacing is far below that of six-digit decimals. The
// shortest digits lie in the float's rounding interval, and are the nearest to it of all with as
// few digits; so no seven-digit halfway point lies between them and the float unless it is in
// that interval, and then the shortest has seven digits at the most, and is that point or on the
// float's side of it. Only a seventh digit 5 that ends the digits leaves the side open, and an
// exact comparison of the float with that halfway point settles it.
void RoundToSix(Digits& d, float value) {
    if (d.count <= 6) {
        return;
    }
    const std::uint64_t beyondSeven = kPowersOfTen[d.count - 7];
    const std::uint32_t seven = d.digits / static_cast<std::uint32_t>(beyondSeven);
    std::uint32_t six = seven / 10;
    bool up = seven % 10 >= 5;
    if (d.count == 7 && seven % 10 == 5) {
        const std::strong_ordering side = Compare({d.digits, d.exponent - 6}, value);
        up = side < 0 || (side == 0 && six % 2 != 0);
    }
    six += up ? 1 : 0;
    int exponent = d.exponent;
    if (six == 1000000) {
        six = 100000;
        ++exponent;
    }
    d = DigitsOf({six, exponent - 5});
}

// Six significant digits of a float below the normal range, where floats lie further apart than
// six-digit decimals and its shortest digits say too little. Scaled into [1e5, 1e6) in double,
// through at most twelve roundings of half a double's spacing each, it is within 2e-9 of the
// exact value scaled; only within 1e-6 of a halfway point is it compared with that point exactly.
Digits SubnormalSixDigits(float value) {
    double scaled = static_cast<double>(value) * 1e40;
    int exponent = -40;
    while (scaled < 1e5) {
        scaled *= 10;
        --exponent;
    }
    auto whole = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - whole;
    bool up = fraction > 0.5;
    if (std::fabs(fraction - 0.5) < 1e-6) {
        const std::strong_ordering side = Compare({whole * 10 + 5, exponent - 1}, value);
        up = side < 0 || (side == 0 && whole % 2 != 0);
    }
    return DigitsOf(Decimal{whole + (up ? 1 : 0), exponent});
}

// The SI prefixes, one for each power of a thousand from 10^-15 up to 10^18; past both ends the
// scientific form.
constexpr std::u16string_view kPrefixes = u"fpn\u00b5m kMGTPE";
constexpr int kLowestPrefixed = -15;
constexpr int kHighestPrefixed = 20;

// For each exponent of a first digit that the prefixes cover, how many digits come before the
// point, and the prefix: looked up, where a division by three and its remainder were worked out
// for every number written.
struct Place {
    std::size_t wholeDigits;
    char16_t prefix;
};
constexpr auto kPlaces = [] {
    std::array<Place, kHighestPrefixed - kLowestPrefixed + 1> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = {i % 3 + 1, kPrefixes[i / 3]};
    }
    return places;
}();

// Writes the count digits of value at text, the first whole of them before the mark and the
// rest after it, with zeros up to whole where there are fewer; returns how many characters.
// From the last digit back, each where it goes.
std::size_t WriteMantissa(char16_t* text, std::uint32_t value, std::size_t count, std::size_t whole,
                          char16_t mark) {
    std::size_t length = whole;
    if (count > whole) {
        for (std::size_t i = count; i > whole; --i) {
            text[i] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
        text[whole] = mark;
        length = count + 1;
        count = whole;
    }
    for (std::size_t i = count; i < whole; ++i) {
        text[i] = u'0';
    }
    for (std::size_t i = count; i > 0; --i) {
        text[i - 1] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
    return length;
}

// Writes digits in the engineering form: the point moved by a multiple of three so that
// 1 <= mantissa < 1000, a space, the prefix and the unit. Past the prefixes there are it is the
// scientific form as to_chars writes it, without trailing zeros alike ("1e-27 W", "4.65661e-19
// A"). The longest mantissa has 9 digits and a point, the longest scientific form 16 characters
// with the space; with a prefix, all within kWrittenRoom. Returns the length.
std::size_t WriteDigits(const Digits& d, std::u16string_view unit, char16_t* text,
                        DecimalMark mark) {
    std::size_t length = 0;
    if (d.exponent >= kLowestPrefixed && d.exponent <= kHighestPrefixed) {
        const Place place = kPlaces[static_cast<std::size_t>(d.exponent - kLowestPrefixed)];
        length = WriteMantissa(text, d.digits, d.count, place.wholeDigits, mark.Character());
        text[length++] = u' ';
        if (place.prefix != u' ') {
            text[length++] = place.prefix;
        }
    } else {
        length = WriteMantissa(text, d.digits, d.count, 1, mark.Character());
        text[length++] = u'e';
        text[length++] = d.exponent < 0 ? u'-' : u'+';
        // Two exponent digits at the least, as to_chars writes them.
        std::array<char, 12> exponent;
        const char* end = std::to_chars(exponent.data(), exponent.data() + exponent.size(),
                                        d.exponent < 0 ? -d.exponent : d.exponent)
                              .ptr;
        if (end - exponent.data() == 1) {
            text[length++] = u'0';
        }
        for (const char* c = exponent.data(); c != end; ++c) {
            text[length++] = static_cast<char16_t>(*c);
        }
        text[length++] = u' ';
    }
    // The fields' units are one letter each: the loop, made for long units, took longer to start
    // than to copy one.
    if (unit.size() == 1) {
        text[length++] = unit[0];
        return length;
    }
    for (const char16_t c : unit) {
        text[length++] = c;
    }
    return length;
}

bool IsKnownValue(float value) {
    return value > 0.0f && std::isfinite(value);
}

// The shortest digits that read back as the float.
Digits ShortestDigits(float value) {
    return DigitsOf(ShortestDigitsOf(value));
}

// Six significant digits of the exact binary value, rounded once, ties to even, from the float's
// shortest digits. to_chars with a precision gave the same digits, but its tables of powers of
// ten, which the shortest to_chars does without, made the web page's module 112 KB larger, 37 KB
// of it gzipped.
void ToSixDigits(float value, Digits& digits) {
    // Below the normal floats the spacing of floats outgrows that of six-digit decimals, and the
    // shortest digits say too little.
    if (value < std::numeric_limits<float>::min()) {
        digits = SubnormalSixDigits(value);
        return;
    }
    RoundToSix(digits, value);
}

using Writer = std::size_t (*)(float, std::u16string_view, std::span<char16_t>, DecimalMark);

std::u16string ToText(Writer write, float value, std::u16string_view unit, DecimalMark mark) {
    std::u16string out(kWrittenRoom + unit.size(), u'\0');
    out.resize(write(value, unit, out, mark));
    return out;
}

}  // namespace

std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out,
                          DecimalMark mark) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    Digits digits = ShortestDigits(value);
    ToSixDigits(value, digits);
    return WriteDigits(digits, unit, out.data(), mark);
}

std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out,
                             DecimalMark mark) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    // The shortest digits that read back as this very float.
    return WriteDigits(ShortestDigits(value), unit, out.data(), mark);
}

WrittenResult WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                          std::span<char16_t> readout, DecimalMark mark) {
    WrittenResult written;
    if (!IsKnownValue(value)) {
        return written;
    }
    Digits digits = ShortestDigits(value);
    written.readoutLength = WriteDigits(digits, unit, readout.data(), mark);
    ToSixDigits(value, digits);
    written.shown = DecimalOf(digits);
    written.textLength = WriteDigits(digits, unit, text.data(), mark);
    return written;
}

std::size_t WriteDecimal(Decimal decimal, std::u16string_view unit, std::span<char16_t> out,
                         DecimalMark mark) {
    if (decimal.digits == 0) {
        return 0;
    }
    return WriteDigits(DigitsOf(decimal), unit, out.data(), mark);
}

std::u16string UnitOf(Dimension dimension) {
    // A unit and its power, the power written in superscript digits where it is not 1.
    const auto power = [](std::u16string& out, char16_t unit, int exponent) {
        constexpr std::u16string_view kSuperscripts =
            u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
        out += unit;
        if (exponent > 1) {
            std::array<char, 12> digits;
            const char* end =
                std::to_chars(digits.data(), digits.data() + digits.size(), exponent).ptr;
            for (const char* d = digits.data(); d != end; ++d) {
                out += kSuperscripts[static_cast<std::size_t>(*d - '0')];
            }
        }
    };
    // The units of one side of the fraction, joined by a middle dot.
    const auto side = [&](int volts, int amps) {
        std::u16string out;
        if (volts > 0) {
            power(out, u'V', volts);
        }
        if (amps > 0) {
            if (!out.empty()) {
                out += u'\u00b7';
            }
            power(out, u'A', amps);
        }
        return out;
    };
    const std::u16string above = side(dimension.volts, dimension.amps);
    const std::u16string below = side(-dimension.volts, -dimension.amps);
    if (below.empty()) {
        return above.empty() ? u"1" : above;
    }
    const bool grouped = dimension.volts < 0 && dimension.amps < 0;
    return (above.empty() ? u"1" : above) + u"/" + (grouped ? u"(" + below + u")" : below);
}

std::u16string FormatQuantity(float value, std::u16string_view unit, DecimalMark mark) {
    return ToText(WriteQuantity, value, unit, mark);
}

std::u16string FormatEngineering(float value, std::u16string_view unit, DecimalMark mark) {
    return ToText(WriteEngineering, value, unit, mark);
}

Decimal SixDigitsOf(float value) {
    if (!IsKnownValue(value)) {
        return {};
    }
    Digits digits = ShortestDigits(value);
    ToSixDigits(value, digits);
    return DecimalOf(digits);
}
