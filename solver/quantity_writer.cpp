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

namespace {

// A decimal's significant digits as characters, d.ddd x 10^exponent: what to_chars' scientific
// form says, the point left out, and what every writer below works from.
struct Digits {
    std::array<char, 24> chars;  // only the first count are set
    std::size_t count = 0;
    int exponent = 0;
};

Digits DigitsOf(Decimal decimal) {
    Digits d;
    const char* end =
        std::to_chars(d.chars.data(), d.chars.data() + d.chars.size(), decimal.digits).ptr;
    d.count = static_cast<std::size_t>(end - d.chars.data());
    d.exponent = decimal.exponent + static_cast<int>(d.count) - 1;
    return d;
}

// The first six digits at the most, trailing zeros dropped, as a decimal.
Decimal DecimalOf(const Digits& d) {
    Decimal decimal;
    const std::size_t count = std::min<std::size_t>(d.count, 6);
    for (std::size_t i = 0; i < count; ++i) {
        decimal.digits = decimal.digits * 10 + static_cast<std::uint32_t>(d.chars[i] - '0');
    }
    decimal.exponent = d.exponent - static_cast<int>(count - 1);
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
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
    bool up = d.chars[6] >= '5';
    if (d.count == 7 && d.chars[6] == '5') {
        Decimal halfway = {0, d.exponent - 6};
        for (std::size_t i = 0; i < 7; ++i) {
            halfway.digits = halfway.digits * 10 + static_cast<std::uint32_t>(d.chars[i] - '0');
        }
        const std::strong_ordering side = Compare(halfway, value);
        up = side < 0 || (side == 0 && (d.chars[5] - '0') % 2 != 0);
    }
    d.count = 6;
    if (up) {
        std::size_t i = 6;
        while (i > 0 && d.chars[i - 1] == '9') {
            d.chars[--i] = '0';
        }
        if (i == 0) {
            d.chars[0] = '1';
            ++d.exponent;
        } else {
            ++d.chars[i - 1];
        }
    }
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

// Writes digits in the engineering form: the point moved by a multiple of three so that
// 1 <= mantissa < 1000, trailing zeros dropped, a space, the prefix and the unit. Past the
// prefixes there are it is the scientific form as to_chars writes it, trailing zeros dropped
// alike ("1e-27 W", "4.65661e-19 A"). The longest mantissa has 9 digits and a point, the
// longest scientific form 16 characters with the space; with a prefix, all within kWrittenRoom.
// Returns the length.
std::size_t WriteDigits(const Digits& d, std::u16string_view unit, char16_t* text,
                        DecimalMark mark) {
    std::size_t count = d.count;
    while (count > 1 && d.chars[count - 1] == '0') {
        --count;
    }
    std::size_t length = 0;
    if (d.exponent >= kLowestPrefixed && d.exponent <= kHighestPrefixed) {
        const auto place = static_cast<std::size_t>(d.exponent - kLowestPrefixed);
        const std::size_t wholeDigits = place % 3 + 1;
        for (std::size_t i = 0; i < wholeDigits; ++i) {
            text[length++] = static_cast<char16_t>(i < count ? d.chars[i] : '0');
        }
        if (count > wholeDigits) {
            text[length++] = mark.Character();
            for (std::size_t i = wholeDigits; i < count; ++i) {
                text[length++] = static_cast<char16_t>(d.chars[i]);
            }
        }
        text[length++] = u' ';
        if (const char16_t prefix = kPrefixes[place / 3]; prefix != u' ') {
            text[length++] = prefix;
        }
    } else {
        text[length++] = static_cast<char16_t>(d.chars[0]);
        if (count > 1) {
            text[length++] = mark.Character();
            for (std::size_t i = 1; i < count; ++i) {
                text[length++] = static_cast<char16_t>(d.chars[i]);
            }
        }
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
// In place: a copy of digits just written a character at a time reads them back in blocks
// before the writes have landed, and waits for them; that was half the time of writing a result.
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
