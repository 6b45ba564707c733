#include "quantity_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "float_from_chars.h"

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

// The point, or the comma that most of the world writes in its place.
bool IsDecimalMark(char16_t c) {
    return c == u'.' || c == u',';
}

// What may stand between groups of three digits: the space, and the no-break and thin spaces of
// typeset numbers ("10 000", "4 700").
bool IsGroupSeparator(char16_t c) {
    return c == u' ' || c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
}

// Reads the whole-number part: a run of digits, and when it is a first group of one to three
// digits, each following separator and group of exactly three digits that no digit follows.
// "12 345" is one number; "1 23", "1 2345" and "1234 567" end before their separator.
DigitRun ReadWholeDigits(std::u16string_view text, std::size_t& pos, Significand& sig) {
    DigitRun whole = ReadDigits(text, pos, sig);
    if (whole.length == 0 || whole.length > 3) {
        return whole;
    }
    while (pos + 3 < text.size() && IsGroupSeparator(text[pos]) && IsDigit(text[pos + 1]) &&
           IsDigit(text[pos + 2]) && IsDigit(text[pos + 3]) &&
           (pos + 4 == text.size() || !IsDigit(text[pos + 4]))) {
        ++pos;
        const DigitRun group = ReadDigits(text, pos, sig);
        whole.length += group.length;
        whole.leadingZeros += group.leadingZeros;
    }
    return whole;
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
        case u'f':
            return -15;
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
        case u'P':
            return 15;
        case u'E':
            return 18;
        default:
            return std::nullopt;
    }
}

bool IsBareCodePoint(char16_t c) {
    return c == u'R' || c == u'r';
}

// A letter of the resistor code (IEC 60062) stands where the point would be, and scales the
// number: R is the point alone, the others are the prefix symbols of the values parts come in.
// E is left out because "1E5" is an exponent, and femto and peta because no part is marked so.
std::optional<int> CodeLetterScale(char16_t c) {
    if (IsBareCodePoint(c)) {
        return 0;
    }
    if (c == u'f' || c == u'P' || c == u'E') {
        return std::nullopt;
    }
    return PrefixSymbolScale(c);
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

// A prefix symbol counts only where it can only be a prefix: at the end, before anything that is
// not a letter, before a unit letter of this calculator that ends its word, or before a unit
// word. So "5 kg", "5 km", "230 mains" and "3 max" stay as they are, where "5 kV", "5 ma",
// "5 kΩ", "5 kohm" and "10 mvolts" are scaled.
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
            if (next + 1 >= text.size() || !IsAsciiLetter(text[next + 1])) {
                return true;
            }
            break;
        default:
            break;
    }
    static constexpr std::u16string_view kUnitWords[] = {u"ohm", u"volt", u"amp", u"watt"};
    for (std::u16string_view word : kUnitWords) {
        if (HasWordAt(text, next, word)) {
            return true;
        }
    }
    return false;
}

// Whether an exponent starts at pos: "e" or "E", an optional sign, and a digit.
bool StartsExponent(std::u16string_view text, std::size_t pos) {
    if (pos >= text.size() || (text[pos] != u'e' && text[pos] != u'E')) {
        return false;
    }
    ++pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    return pos < text.size() && IsDigit(text[pos]);
}

// A prefix after the number: its power of ten, and where it ends (where it would start when
// there is none).
struct Prefix {
    int scale = 0;
    std::size_t end = 0;
};

// Reads a prefix word ("kilo", "meg"), else one prefix symbol, else none.
Prefix ReadPrefix(std::u16string_view text, std::size_t numberEnd) {
    std::size_t pos = numberEnd;
    while (pos < text.size() && IsSeparator(text[pos])) {
        ++pos;
    }
    struct PrefixWord {
        std::u16string_view word;
        int scale;
    };
    // "meg" rather than "mega", so that "megohm" and SPICE's "Meg" read as mega too.
    static constexpr PrefixWord kWords[] = {{u"femto", -15}, {u"pico", -12}, {u"nano", -9},
                                            {u"micro", -6},  {u"milli", -3}, {u"kilo", 3},
                                            {u"meg", 6},     {u"giga", 9},   {u"tera", 12},
                                            {u"peta", 15},   {u"exa", 18}};
    if (pos == text.size()) {
        return {0, numberEnd};
    }
    // The words' first letters, so that a unit letter or a symbol is not compared with each.
    const char16_t initial = text[pos] | 0x20;
    if (IsAsciiLetter(text[pos]) &&
        std::u16string_view(u"fpnmkgte").find(initial) != std::u16string_view::npos) {
        for (const PrefixWord& w : kWords) {
            if (w.word[0] == initial && HasWordAt(text, pos, w.word)) {
                return {w.scale, pos + w.word.size()};
            }
        }
    }
    // "1 E5" is a misplaced exponent, not exa.
    if (!StartsExponent(text, pos)) {
        if (const std::optional<int> scale = PrefixSymbolScale(text[pos]);
            scale && EndsPrefixSymbol(text, pos + 1)) {
            return {*scale, pos + 1};
        }
    }
    return {0, numberEnd};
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
    FloatFromChars(buffer.data(), out, value);
    return value;
}

}  // namespace

QuantityReading ReadQuantity(std::u16string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    // Other spaces count as blanks for telling an empty field; before a number they stop it.
    if (pos == text.size() || IsSeparator(text[pos])) {
        for (std::size_t i = pos; i < text.size(); ++i) {
            if (!IsBlank(text[i]) && !IsSeparator(text[i])) {
                return {0.0f, ReadingKind::kNoNumber, 0};
            }
        }
        return {0.0f, ReadingKind::kEmpty, 0};
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    Significand sig;
    const DigitRun whole = ReadWholeDigits(text, pos, sig);
    DigitRun fraction;
    std::int64_t scale = 0;
    // The resistor code, "4k7": a letter in place of the point with digits straight after it, and
    // straight after the whole digits too, but for R, the bare point ("R47"). It takes no point,
    // exponent or prefix of its own, and ends with its digits.
    bool coded = false;
    if (pos + 1 < text.size() && !IsDecimalMark(text[pos]) && IsDigit(text[pos + 1]) &&
        (whole.length > 0 || IsBareCodePoint(text[pos]))) {
        if (const std::optional<int> letter = CodeLetterScale(text[pos])) {
            ++pos;
            fraction = ReadDigits(text, pos, sig);
            scale = *letter;
            coded = true;
        }
    }
    if (!coded && pos < text.size() && IsDecimalMark(text[pos])) {
        ++pos;
        fraction = ReadDigits(text, pos, sig);
    }
    if (whole.length + fraction.length == 0) {
        return {0.0f, ReadingKind::kNoNumber, 0};
    }
    std::int64_t written = 0;
    if (!coded) {
        ReadExponent(text, pos, written);
        const Prefix prefix = ReadPrefix(text, pos);
        scale = prefix.scale;
        pos = prefix.end;
    }
    if (sig.count == 0) {
        return {0.0f, ReadingKind::kNotPositive, pos};  // all zeros: a zero is always +0
    }

    // Where the point sits relative to the first significant digit; leading zeros of the fraction
    // count only when the whole part had no significant digit, which ReadDigits already ensures.
    // Text lengths fit easily in 64 bits, and the capped exponent keeps the sum from overflowing.
    // A prefix is a power of ten, so the exact value is still 0.DIGITS x 10^exponent.
    sig.exponent = Saturate(static_cast<std::int64_t>(whole.length - whole.leadingZeros) -
                            static_cast<std::int64_t>(fraction.leadingZeros) + written + scale);

    // 0.D x 10^e lies in [10^(e-1), 10^e): the exponent alone decides both bounds exactly.
    QuantityReading reading{0.0f, ReadingKind::kKnown, pos};
    if (sig.exponent <= kSmallestQuantityExponent) {
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kBelowFloor;
        return reading;
    }
    float magnitude = 0.0f;
    bool aboveCap = sig.exponent > 10;
    if (!aboveCap) {
        magnitude = RoundToFloat(sig);
        aboveCap = magnitude > kLargestQuantity;
    }
    if (aboveCap) {
        magnitude = kLargestQuantity;
        reading.kind = ReadingKind::kAboveCap;
    }
    if (negative) {
        reading.value = -magnitude;
        reading.kind = ReadingKind::kNotPositive;
    } else {
        reading.value = magnitude;
    }
    if (reading.kind == ReadingKind::kKnown && !sig.dropped) {
        std::size_t used = sig.count;
        while (used > 0 && sig.digits[used - 1] == '0') {
            --used;
        }
        if (used <= 6) {
            std::uint32_t digits = 0;
            for (std::size_t i = 0; i < used; ++i) {
                digits = digits * 10 + static_cast<std::uint32_t>(sig.digits[i] - '0');
            }
            reading.digits = digits;
            reading.exponent = static_cast<int>(sig.exponent) - static_cast<int>(used);
        }
    }
    return reading;
}

float ParseQuantity(std::u16string_view text) {
    return ReadQuantity(text).value;
}

namespace {

// One prefix for each power of a thousand from 10^-15 up; past both ends there is none.
constexpr int kLowestPrefixed = -15;
constexpr int kHighestPrefixed = 20;

// Writes significant digits d.ddd times 10^exponent, the exponent within the prefixes, in the
// engineering form: the point moved by a multiple of three so that 1 <= mantissa < 1000, trailing
// zeros dropped, a space, the prefix and the unit. Returns the length.
std::size_t WriteMantissa(const char* digits, std::size_t count, int exponent,
                          std::u16string_view unit, char16_t* text) {
    static constexpr char16_t kPrefixes[] = {u'f', u'p', u'n', u'\u00b5', u'm', 0,
                                             u'k', u'M', u'G', u'T',      u'P', u'E'};
    const char16_t prefix = kPrefixes[(exponent - kLowestPrefixed) / 3];
    const auto wholeDigits = static_cast<std::size_t>((exponent - kLowestPrefixed) % 3 + 1);
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        text[length++] = static_cast<char16_t>(i < count ? digits[i] : '0');
    }
    if (count > wholeDigits) {
        text[length++] = u'.';
        for (std::size_t i = wholeDigits; i < count; ++i) {
            text[length++] = static_cast<char16_t>(digits[i]);
        }
    }
    text[length++] = u' ';
    if (prefix != 0) {
        text[length++] = prefix;
    }
    for (char16_t c : unit) {
        text[length++] = c;
    }
    return length;
}

// Writes a value whose digits to_chars gave in scientific form ("d.ddde+XX") in the engineering
// form; past the prefixes there are, the scientific text stands as it is, then the unit. The
// longest mantissa has 9 digits, a point and 3 padding zeros, the longest scientific form 15
// characters; with a space and a prefix, all within kWrittenRoom.
std::size_t WriteScientific(std::string_view scientific, std::u16string_view unit,
                            std::span<char16_t> out) {
    // The exponent after the "e": a sign and two or three digits.
    std::size_t e = scientific.size() - 1;
    int exponent = 0;
    for (int weight = 1; scientific[e] != '+' && scientific[e] != '-'; --e, weight *= 10) {
        exponent += (scientific[e] - '0') * weight;
    }
    if (scientific[e] == '-') {
        exponent = -exponent;
    }
    --e;  // the "e"
    if (exponent >= kLowestPrefixed && exponent <= kHighestPrefixed) {
        // "d.ddd": the first digit, then those after the point.
        std::array<char, 24> digits;  // read only where written
        digits[0] = scientific[0];
        std::size_t count = 1;
        for (std::size_t i = 2; i < e; ++i) {
            digits[count++] = scientific[i];
        }
        return WriteMantissa(digits.data(), count, exponent, unit, out.data());
    }
    std::size_t length = 0;
    for (char c : scientific) {
        out[length++] = static_cast<char16_t>(c);
    }
    out[length++] = u' ';
    for (char16_t c : unit) {
        out[length++] = c;
    }
    return length;
}

bool IsKnownValue(float value) {
    return value > 0.0f && std::isfinite(value);
}

// Digits from to_chars, in scientific form with the given precision, or the shortest.
std::string_view ScientificDigits(float value, std::optional<int> precision,
                                  std::array<char, 32>& buffer) {
    const auto result = precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                  value, std::chars_format::scientific, *precision)
                                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                  value, std::chars_format::scientific);
    return std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

std::u16string ToText(std::u16string_view unit,
                      std::size_t (*write)(float, std::u16string_view, std::span<char16_t>),
                      float value) {
    std::u16string out(kWrittenRoom + unit.size(), u'\0');
    out.resize(write(value, unit, out));
    return out;
}

}  // namespace

std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    // Six significant digits of the exact binary value, rounded once, ties to even.
    std::array<char, 32> buffer;  // read only where to_chars wrote
    return WriteScientific(ScientificDigits(value, 5, buffer), unit, out);
}

std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    // The shortest digits that read back as this very float.
    std::array<char, 32> buffer;  // read only where to_chars wrote
    return WriteScientific(ScientificDigits(value, std::nullopt, buffer), unit, out);
}

std::size_t WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                        std::span<char16_t> readout, std::size_t& readoutLength) {
    readoutLength = 0;
    if (!IsKnownValue(value)) {
        return 0;
    }
    std::array<char, 32> buffer;  // read only where to_chars wrote
    const std::string_view shortest = ScientificDigits(value, std::nullopt, buffer);
    readoutLength = WriteScientific(shortest, unit, readout);
    // Shortest digits that read back as the float lie within half its spacing of it, far closer
    // than half the spacing of six-digit decimals: when there are six or fewer, they are the
    // six-digit rounding too, and the texts agree but where scientific form pads its digits.
    // "d.ddde+XX": the digits before the "e", less the point, and a two-digit exponent.
    const std::size_t mark = shortest.size() - 4;
    const std::size_t significant = mark > 1 ? mark - 1 : 1;
    const bool engineering = shortest[mark] == 'e' && shortest[mark + 2] <= '1' &&
                             (shortest[mark + 2] < '1' || shortest[mark + 3] <= '5');
    if (significant <= 6 && engineering) {
        std::copy_n(readout.begin(), readoutLength, text.begin());
        return readoutLength;
    }
    return WriteQuantity(value, unit, text);
}

std::size_t WriteDecimal(std::uint32_t digits, int exponent, std::u16string_view unit,
                         std::span<char16_t> out) {
    if (digits == 0) {
        return 0;
    }
    std::array<char, 16> whole;  // read only where to_chars wrote
    const char* end = std::to_chars(whole.data(), whole.data() + whole.size(), digits).ptr;
    const auto count = static_cast<std::size_t>(end - whole.data());
    const int power = exponent + static_cast<int>(count) - 1;
    if (power >= kLowestPrefixed && power <= kHighestPrefixed) {
        return WriteMantissa(whole.data(), count, power, unit, out.data());
    }
    // Past the prefixes, the six-digit scientific form that FormatQuantity writes there.
    std::array<char, 32> scientific;  // read only where written
    std::size_t length = 0;
    scientific[length++] = whole[0];
    scientific[length++] = '.';
    for (std::size_t i = 1; i < 6; ++i) {
        scientific[length++] = i < count ? whole[i] : '0';
    }
    scientific[length++] = 'e';
    scientific[length++] = power < 0 ? '-' : '+';
    const int magnitude = power < 0 ? -power : power;
    if (magnitude >= 100) {
        scientific[length++] = static_cast<char>('0' + magnitude / 100);
    }
    scientific[length++] = static_cast<char>('0' + magnitude / 10 % 10);
    scientific[length++] = static_cast<char>('0' + magnitude % 10);
    return WriteScientific(std::string_view(scientific.data(), length), unit, out);
}

std::u16string FormatQuantity(float value, std::u16string_view unit) {
    return ToText(unit, WriteQuantity, value);
}

std::u16string FormatEngineering(float value, std::u16string_view unit) {
    return ToText(unit, WriteEngineering, value);
}
