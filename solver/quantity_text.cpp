#include "quantity_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Every float that lies in the range a field can hold, and every midpoint between two of them,
// has fewer than 60 significant decimal digits. A decimal cut to this many digits, with a nonzero
// digit put after the cut whenever a nonzero digit was dropped, therefore lies on the same side
// of every rounding boundary as the full text and rounds to the same float.
constexpr std::size_t kKeptDigits = 120;

// Larger than any exponent that can matter, small enough that sums of it never overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

// The digits of a number with leading zeros removed, read as 0.DIGITS x 10^exponent.
struct Significand {
    std::array<char, kKeptDigits> digits;  // only the first count are set
    std::size_t count = 0;
    bool dropped = false;  // a nonzero digit was cut off after the kept ones
    std::int64_t exponent = 0;

    void Add(char16_t digit) {
        if (count == 0 && digit == u'0') {
            return;
        }
        if (count < kKeptDigits) {
            digits[count++] = static_cast<char>(digit);
        } else if (digit != u'0') {
            dropped = true;
        }
    }
};

// A run of digits: how many there were, and of them how many came before the first significant one.
struct DigitRun {
    std::size_t length = 0;
    std::size_t leadingZeros = 0;
};

// Reads the longest run of digits from pos, feeding each to the significand.
DigitRun ReadDigits(std::u16string_view text, std::size_t& pos, Significand& sig) {
    DigitRun run;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (sig.count == 0 && text[pos] == u'0') {
            ++run.leadingZeros;
        }
        sig.Add(text[pos]);
        ++run.length;
    }
    return run;
}

std::int64_t Saturate(std::int64_t value) {
    if (value > kExponentCap) {
        return kExponentCap;
    }
    if (value < -kExponentCap) {
        return -kExponentCap;
    }
    return value;
}

// Reads an exponent "e", "E" with an optional sign and at least one digit; returns false, and
// leaves pos alone, when what follows is not one.
bool ReadExponent(std::u16string_view text, std::size_t& pos, std::int64_t& exponent) {
    std::size_t at = pos;
    if (at >= text.size() || (text[at] != u'e' && text[at] != u'E')) {
        return false;
    }
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at >= text.size() || !IsDigit(text[at])) {
        return false;
    }
    std::int64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = Saturate(value * 10 + (text[at] - u'0'));
    }
    exponent = negative ? -value : value;
    pos = at;
    return true;
}

// The power of ten an SI prefix symbol stands for: the scales electronics is written in.
std::optional<int> PrefixSymbolScale(char16_t c) {
    switch (c) {
        case u'p':
            return -12;
        case u'n':
            return -9;
        case u'u':
        case u'\u00b5':  // micro sign
        case u'\u03bc':  // Greek small mu, which many keyboards give for it
            return -6;
        case u'm':
            return -3;
        case u'k':
        case u'K':
            return 3;
        case u'M':
            return 6;
        case u'G':
            return 9;
        case u'T':
            return 12;
        default:
            return std::nullopt;
    }
}

bool IsBareCodePoint(char16_t c) {
    return c == u'R' || c == u'r';
}

// A letter of the resistor code (IEC 60062) stands where the point would be, and scales the
// number: R is the point alone, the others are the prefix symbols.
std::optional<int> CodeLetterScale(char16_t c) {
    return IsBareCodePoint(c) ? std::optional<int>(0) : PrefixSymbolScale(c);
}

// What may stand between a number and its prefix: blanks, and the no-break and thin spaces that
// typeset values carry.
bool IsSeparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether text holds word at pos, comparing ASCII letters without regard to case. The words are
// lower case.
bool HasWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word) {
    if (text.size() - pos < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[pos + i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// A prefix symbol counts only where it can only be a prefix: at the end, before a unit letter
// of this calculator, or before anything that is not a word going on. So "5 kg" and "5 km" stay
// 5, where "5 kV", "5 kΩ" and "5 kohm" are 5000.
bool EndsPrefixSymbol(std::u16string_view text, std::size_t next) {
    if (next >= text.size() || !IsAsciiLetter(text[next])) {
        return true;
    }
    switch (text[next]) {
        case u'V':
        case u'v':
        case u'A':
        case u'a':
        case u'W':
        case u'w':
            return true;
        default:
            return HasWordAt(text, next, u"ohm");
    }
}

// The scale a prefix after the number gives, as a power of ten: a prefix word ("kilo", "meg"),
// else one prefix symbol, else none.
int ReadPrefixScale(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && IsSeparator(text[pos])) {
        ++pos;
    }
    struct PrefixWord {
        std::u16string_view word;
        int scale;
    };
    // "meg" rather than "mega", so that "megohm" and SPICE's "Meg" read as mega too.
    static constexpr PrefixWord kWords[] = {{u"pico", -12}, {u"nano", -9}, {u"micro", -6},
                                            {u"milli", -3}, {u"kilo", 3},  {u"meg", 6},
                                            {u"giga", 9},   {u"tera", 12}};
    for (const PrefixWord& w : kWords) {
        if (HasWordAt(text, pos, w.word)) {
            return w.scale;
        }
    }
    if (pos < text.size()) {
        if (const std::optional<int> scale = PrefixSymbolScale(text[pos]);
            scale && EndsPrefixSymbol(text, pos + 1)) {
            return *scale;
        }
    }
    return 0;
}

// The common case, a few digits and a small exponent: the digits form a whole number that a
// float holds exactly, and so does the power of ten, so one division or multiplication rounds
// once and correctly. Returns false when the number is not of that kind.
bool RoundShortToFloat(const Significand& sig, float& value) {
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr std::uint64_t kExactInFloat = std::uint64_t{1} << 24;
    constexpr std::int64_t kLargestPower = 10;
    std::size_t used = sig.count;
    while (used > 0 && sig.digits[used - 1] == '0') {
        --used;
    }
    if (sig.dropped || used > 8) {
        return false;
    }
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < used; ++i) {
        whole = whole * 10 + static_cast<std::uint64_t>(sig.digits[i] - '0');
    }
    const std::int64_t power = sig.exponent - static_cast<std::int64_t>(used);
    if (whole > kExactInFloat || power > kLargestPower || power < -kLargestPower) {
        return false;
    }
    const float exact = static_cast<float>(whole);
    value = power >= 0 ? exact * kPowersOfTen[power] : exact / kPowersOfTen[-power];
    return true;
}

// Rounds 0.DIGITS x 10^exponent to the nearest float. The caller has already bounded the
// exponent, so the text handed to from_chars is short and always in range.
float RoundToFloat(const Significand& sig) {
    float value = 0.0f;
    if (RoundShortToFloat(sig, value)) {
        return value;
    }
    std::array<char, kKeptDigits + 32> buffer;  // filled from the front, never read past out
    char* out = buffer.data();
    *out++ = '.';
    for (std::size_t i = 0; i < sig.count; ++i) {
        *out++ = sig.digits[i];
    }
    if (sig.dropped) {
        *out++ = '1';
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), sig.exponent).ptr;
    std::from_chars(buffer.data(), out, value);
    return value;
}

}  // namespace

float ParseQuantity(std::u16string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    Significand sig;
    const DigitRun whole = ReadDigits(text, pos, sig);
    DigitRun fraction;
    std::int64_t scale = 0;
    // The resistor code, "4k7": a letter in place of the point with digits straight after it, and
    // straight after the whole digits too, but for R, the bare point ("R47"). It takes no point,
    // exponent or prefix of its own, and ends with its digits.
    bool coded = false;
    if (pos + 1 < text.size() && IsDigit(text[pos + 1]) &&
        (whole.length > 0 || IsBareCodePoint(text[pos]))) {
        if (const std::optional<int> letter = CodeLetterScale(text[pos])) {
            ++pos;
            fraction = ReadDigits(text, pos, sig);
            scale = *letter;
            coded = true;
        }
    }
    if (!coded && pos < text.size() && text[pos] == u'.') {
        ++pos;
        fraction = ReadDigits(text, pos, sig);
    }
    if (whole.length + fraction.length == 0) {
        return 0.0f;
    }
    std::int64_t written = 0;
    if (!coded) {
        ReadExponent(text, pos, written);
        scale = ReadPrefixScale(text, pos);
    }
    if (sig.count == 0) {
        return 0.0f;  // all zeros: a zero is always +0
    }

    // Where the point sits relative to the first significant digit; leading zeros of the fraction
    // count only when the whole part had no significant digit, which ReadDigits already ensures.
    // Text lengths fit easily in 64 bits, and the capped exponent keeps the sum from overflowing.
    // A prefix is a power of ten, so the exact value is still 0.DIGITS x 10^exponent.
    sig.exponent = Saturate(static_cast<std::int64_t>(whole.length - whole.leadingZeros) -
                            static_cast<std::int64_t>(fraction.leadingZeros) + written + scale);

    // 0.D x 10^e lies in [10^(e-1), 10^e): the exponent alone decides both bounds exactly.
    float magnitude = 0.0f;
    if (sig.exponent <= kSmallestQuantityExponent) {
        return 0.0f;
    }
    if (sig.exponent > 10) {
        magnitude = kLargestQuantity;
    } else {
        magnitude = RoundToFloat(sig);
        if (magnitude > kLargestQuantity) {
            magnitude = kLargestQuantity;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::u16string FormatQuantity(float value) {
    // A float times 10^5 is exact in double (24 + 17 significant bits), so for every value a
    // field shows the five decimals are that product rounded once to a whole number, ties to
    // even, just as printf rounds the exact value; plain integer digits then write it.
    const double scaled = std::fabs(static_cast<double>(value) * 1e5);
    if (scaled < 0x1p62) {
        std::array<char16_t, 32> buffer;  // filled from the back, read only where written
        char16_t* const end = buffer.data() + buffer.size();
        char16_t* first = end;
        auto units = static_cast<std::uint64_t>(std::nearbyint(scaled));
        for (int decimals = 0; decimals < 5; ++decimals, units /= 10) {
            *--first = static_cast<char16_t>(u'0' + units % 10);
        }
        *--first = u'.';
        do {
            *--first = static_cast<char16_t>(u'0' + units % 10);
            units /= 10;
        } while (units != 0);
        if (std::signbit(value)) {
            *--first = u'-';
        }
        return std::u16string(first, end);
    }
    // Room for the largest finite float in fixed notation: 39 digits, sign, point, five decimals.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<double>(value), std::chars_format::fixed, 5);
    return std::u16string(buffer.data(), result.ptr);
}

std::u16string FormatEngineering(float value, std::u16string_view unit) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        return u"unknown";
    }
    // The shortest digits that read back as this very float, as d.ddde+XX or d.ddde-XX.
    std::array<char, 32> buffer;  // read only where to_chars wrote
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view shortest(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = shortest.find('e');
    int exponent = 0;
    for (char c : shortest.substr(e + 2)) {
        exponent = exponent * 10 + (c - '0');
    }
    if (shortest[e + 1] == '-') {
        exponent = -exponent;
    }

    // One prefix for each power of a thousand from 10^-15 up; past both ends there is none.
    static constexpr char16_t kPrefixes[] = {u'f', u'p', u'n', u'\u00b5', u'm', 0,
                                             u'k', u'M', u'G', u'T',      u'P', u'E'};
    constexpr int kLowest = -15;
    constexpr int kHighest = 20;
    // Built here and copied once: the longest shortest form has 9 digits, a point, 3 padding
    // zeros, a space and a prefix, or 15 characters of scientific form and a space; the rest is
    // room for the unit.
    std::array<char16_t, 32> text;  // read only where written
    std::size_t length = 0;
    char16_t prefix = 0;
    if (exponent < kLowest || exponent > kHighest) {
        for (char c : shortest) {
            text[length++] = static_cast<char16_t>(c);
        }
    } else {
        // Move the point by a multiple of three, so that 1 <= mantissa < 1000.
        prefix = kPrefixes[(exponent - kLowest) / 3];
        const std::size_t wholeDigits = static_cast<std::size_t>((exponent - kLowest) % 3 + 1);
        std::size_t written = 0;
        for (char c : shortest.substr(0, e)) {
            if (c == '.') {
                continue;
            }
            if (written == wholeDigits) {
                text[length++] = u'.';
            }
            text[length++] = static_cast<char16_t>(c);
            ++written;
        }
        for (; written < wholeDigits; ++written) {
            text[length++] = u'0';
        }
    }
    text[length++] = u' ';
    if (prefix != 0) {
        text[length++] = prefix;
    }
    if (unit.size() <= text.size() - length) {
        std::copy(unit.begin(), unit.end(), text.begin() + static_cast<std::ptrdiff_t>(length));
        return std::u16string(text.data(), length + unit.size());
    }
    std::u16string out(text.data(), length);
    out.append(unit);
    return out;
}
