#include "quantity_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "float_from_chars.h"

namespace {

// What may stand at the start of a field and around operators: the ASCII blanks and the spaces
// of typeset numbers. Line and paragraph separators are left out: they end a field's value.
bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00a0' || c == u'\u2009' ||
           c == u'\u202f';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

std::size_t SkipBlanks(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

// A letter of Latin-1 or Latin Extended-A or -B, the accented letters of the languages the
// program speaks among them; the multiplication and division signs are not letters.
bool IsAccentedLatinLetter(char16_t c) {
    return c >= u'\u00c0' && c <= u'\u024f' && c != u'\u00d7' && c != u'\u00f7';
}

// Whether text holds word at pos, comparing the letters of ASCII and Latin-1 without regard to
// case and nothing else: the words are lower case, and any other letter must match exactly.
bool HasWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word) {
    if (pos > text.size() || text.size() - pos < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[pos + i];
        if ((c >= u'A' && c <= u'Z') || (c >= u'\u00c0' && c <= u'\u00de' && c != u'\u00d7')) {
            c = static_cast<char16_t>(c + 0x20);
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// Nothing that could go on with a word follows: the end, or anything but a Latin letter, so
// that "5 mètres" holds no milli, and "5 ampèremètre" no ampere.
bool EndsWord(std::u16string_view text, std::size_t pos) {
    return pos >= text.size() || !(IsAsciiLetter(text[pos]) || IsAccentedLatinLetter(text[pos]));
}

// Every double, and every midpoint between two doubles, has at most 767 significant decimal
// digits. A decimal cut to more than that, with a nonzero digit put after the cut whenever a
// nonzero digit was dropped, therefore lies on the same side of every rounding boundary as the
// full text and rounds to the same double, and to the same float.
constexpr std::size_t kKeptDigits = 800;

// Larger than any exponent that can matter, small enough that sums of it never overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

std::int64_t Saturate(std::int64_t value) {
    return std::clamp(value, -kExponentCap, kExponentCap);
}

// The digits of a number with leading zeros removed, read as 0.DIGITS x 10^exponent.
struct Significand {
    std::array<char, kKeptDigits> digits;  // only the first count are set
    std::size_t count = 0;
    bool dropped = false;  // a nonzero digit was cut off after the kept ones
    std::int64_t exponent = 0;

    // The digits that count, trailing zeros left out.
    std::size_t Used() const {
        std::size_t used = count;
        while (used > 0 && digits[used - 1] == '0') {
            --used;
        }
        return used;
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
    const std::size_t start = pos;
    // Counted in a local: a digit stored may be any object to the compiler, so the count would be
    // stored and loaded again for every digit, each load waiting for the store before it.
    std::size_t count = sig.count;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const char16_t digit = text[pos];
        if (count == 0 && digit == u'0') {
            ++run.leadingZeros;
        } else if (count < kKeptDigits) {
            sig.digits[count++] = static_cast<char>(digit);
        } else if (digit != u'0') {
            sig.dropped = true;
        }
    }
    sig.count = count;
    run.length = pos - start;
    return run;
}

// What may stand between groups of three digits besides the other decimal mark: the space, and
// the no-break and thin spaces of typeset numbers ("10 000", "4 700").
bool IsGroupSpace(char16_t c) {
    return c == u' ' || c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
}

// Which separator a number's digit groups use: one kind for all of them, the first it meets.
enum class Grouping { kNone, kSpaces, kOtherMark };

// Reads the whole-number part: a run of digits, and when it is a first group of one to three
// digits, each following separator and group of exactly three digits that no digit follows.
// The spaces group after any first group; the mark that is not the decimal one groups only
// after a first group that does not start with 0, so "0,5" stays a fraction wherever it is read.
DigitRun ReadWholeDigits(std::u16string_view text, std::size_t& pos, char16_t otherMark,
                         Significand& sig, Grouping& grouping) {
    const std::size_t start = pos;
    DigitRun whole = ReadDigits(text, pos, sig);
    grouping = Grouping::kNone;
    if (whole.length == 0 || whole.length > 3) {
        return whole;
    }
    const bool markMayGroup = text[start] != u'0';
    while (pos + 3 < text.size() && IsDigit(text[pos + 1]) && IsDigit(text[pos + 2]) &&
           IsDigit(text[pos + 3]) && (pos + 4 == text.size() || !IsDigit(text[pos + 4]))) {
        Grouping kind = Grouping::kNone;
        if (IsGroupSpace(text[pos])) {
            kind = Grouping::kSpaces;
        } else if (text[pos] == otherMark && markMayGroup) {
            kind = Grouping::kOtherMark;
        }
        if (kind == Grouping::kNone || (grouping != Grouping::kNone && kind != grouping)) {
            break;
        }
        grouping = kind;
        ++pos;
        const DigitRun group = ReadDigits(text, pos, sig);
        whole.length += group.length;
        whole.leadingZeros += group.leadingZeros;
    }
    return whole;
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

// Whether an exponent starts at pos: "e" or "E", an optional sign, and a digit.
bool StartsExponent(std::u16string_view text, std::size_t pos) {
    std::size_t at = pos;
    std::int64_t ignored = 0;
    return ReadExponent(text, at, ignored);
}

// The power of ten an SI prefix symbol stands for: the scales electronics is written in. Looked
// up rather than switched on: the letter after a number changes from field to field, and the
// jump a switch makes on it is guessed wrong as often.
std::optional<int> PrefixSymbolScale(char16_t c) {
    constexpr std::int8_t kNone = 0;  // no symbol stands for a scale of 1
    static constexpr auto kScales = [] {
        std::array<std::int8_t, 128> scales{};
        scales['f'] = -15;
        scales['p'] = -12;
        scales['n'] = -9;
        scales['u'] = -6;
        scales['m'] = -3;
        scales['k'] = 3;
        scales['K'] = 3;
        scales['M'] = 6;
        scales['G'] = 9;
        scales['T'] = 12;
        scales['P'] = 15;
        scales['E'] = 18;
        return scales;
    }();
    if (c < kScales.size()) {
        const std::int8_t scale = kScales[c];
        return scale == kNone ? std::nullopt : std::optional<int>(scale);
    }
    // The micro sign, and Greek small mu, which many keyboards give for it.
    if (c == u'\u00b5' || c == u'\u03bc') {
        return -6;
    }
    return std::nullopt;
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

// What may stand between a number and its prefix: blanks on the line, and the no-break and thin
// spaces that typeset values carry.
bool IsPrefixSeparator(char16_t c) {
    return c == u'\t' || IsGroupSpace(c);
}

// Whether a unit of any field starts at pos, as a word of more than one letter: one of four
// letters or more whatever follows it ("volt" in "volts", "voltage" and "volt"), a shorter one
// only where its word ends, so that "om" makes a prefix of the m in "5 mom" but not in
// "5 moment".
bool StartsUnitWord(std::u16string_view text, std::size_t pos) {
    for (const FieldInfo& info : kFieldInfo) {
        for (std::u16string_view spelling : info.spellings) {
            if (spelling.size() > 1 && IsAsciiLetter(spelling[0]) &&
                HasWordAt(text, pos, spelling) &&
                (spelling.size() >= 4 || EndsWord(text, pos + spelling.size()))) {
                return true;
            }
        }
    }
    return false;
}

// Whether a unit letter of any field (V, A, W) stands at pos and ends its word there.
bool IsUnitLetterAt(std::u16string_view text, std::size_t pos) {
    if (!EndsWord(text, pos + 1)) {
        return false;
    }
    for (const FieldInfo& info : kFieldInfo) {
        for (std::u16string_view spelling : info.spellings) {
            if (spelling.size() == 1 && IsAsciiLetter(spelling[0]) &&
                HasWordAt(text, pos, spelling)) {
                return true;
            }
        }
    }
    return false;
}

// A prefix, symbol or word, counts only where it can only be a prefix: where its word ends,
// before a unit letter of this calculator that ends its word, or before a unit word. So "5 kg",
// "230 mains", "2 kilograms" and "5 exactly" stay as they are, where "5 kV", "5 ma", "5 kΩ",
// "5 kohm", "10 mvolts" and "2 kilovolts" are scaled.
bool EndsPrefix(std::u16string_view text, std::size_t next) {
    return EndsWord(text, next) || IsUnitLetterAt(text, next) || StartsUnitWord(text, next);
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
    while (pos < text.size() && IsPrefixSeparator(text[pos])) {
        ++pos;
    }
    struct PrefixWord {
        std::u16string_view word;
        int scale;
        bool beforeOhmOnly;  // a word that drops its last letter before "ohm"
    };
    // Where two words start alike the first that counts wins: "mega" before "meg", which also
    // reads "megohm" and SPICE's "Meg"; "kilohm" and "gigohm" are the only words that drop a
    // letter. Grouped by first letter, so that a symbol or a unit letter meets no word at all.
    static constexpr PrefixWord kWords[] = {
        {u"femto", -15, false}, {u"pico", -12, false}, {u"peta", 15, false}, {u"nano", -9, false},
        {u"micro", -6, false},  {u"milli", -3, false}, {u"mega", 6, false},  {u"meg", 6, false},
        {u"kilo", 3, false},    {u"kil", 3, true},     {u"giga", 9, false},  {u"gig", 9, true},
        {u"tera", 12, false},   {u"exa", 18, false}};
    if (pos == text.size()) {
        return {0, numberEnd};
    }
    std::span<const PrefixWord> words;
    if (IsAsciiLetter(text[pos])) {
        switch (text[pos] | 0x20) {
            case u'f':
                words = std::span(kWords).subspan(0, 1);
                break;
            case u'p':
                words = std::span(kWords).subspan(1, 2);
                break;
            case u'n':
                words = std::span(kWords).subspan(3, 1);
                break;
            case u'm':
                words = std::span(kWords).subspan(4, 4);
                break;
            case u'k':
                words = std::span(kWords).subspan(8, 2);
                break;
            case u'g':
                words = std::span(kWords).subspan(10, 2);
                break;
            case u't':
                words = std::span(kWords).subspan(12, 1);
                break;
            case u'e':
                words = std::span(kWords).subspan(13, 1);
                break;
            default:
                break;
        }
    }
    for (const PrefixWord& w : words) {
        if (!HasWordAt(text, pos, w.word)) {
            continue;
        }
        const std::size_t next = pos + w.word.size();
        if (w.beforeOhmOnly ? HasWordAt(text, next, u"ohm") : EndsPrefix(text, next)) {
            return {w.scale, next};
        }
    }
    // "1 E5" is a misplaced exponent, not exa.
    if (!StartsExponent(text, pos)) {
        if (const std::optional<int> scale = PrefixSymbolScale(text[pos]);
            scale && EndsPrefix(text, pos + 1)) {
            return {*scale, pos + 1};
        }
    }
    return {0, numberEnd};
}

// Reads an unsigned number at pos: digits, groups, a fraction and an exponent, a prefix, or the
// resistor code. On success pos is past it and sig holds 0.DIGITS x 10^exponent, the prefix
// included. decimalMark is the mark that always starts a fraction; the other one starts it too
// unless it has grouped digits.
bool ReadNumber(std::u16string_view text, std::size_t& pos, char16_t decimalMark,
                Significand& sig) {
    const char16_t otherMark = decimalMark == u',' ? u'.' : u',';
    std::size_t at = pos;
    sig.count = 0;
    sig.dropped = false;
    Grouping grouping = Grouping::kNone;
    const DigitRun whole = ReadWholeDigits(text, at, otherMark, sig, grouping);
    DigitRun fraction;
    std::int64_t scale = 0;
    // The resistor code, "4k7": a letter in place of the point with digits straight after it, and
    // straight after the whole digits too, but for R, the bare point ("R47"). It takes no point,
    // exponent or prefix of its own, and ends with its digits.
    bool coded = false;
    if (at + 1 < text.size() && text[at] != u'.' && text[at] != u',' && IsDigit(text[at + 1]) &&
        (whole.length > 0 || IsBareCodePoint(text[at]))) {
        if (const std::optional<int> letter = CodeLetterScale(text[at])) {
            ++at;
            fraction = ReadDigits(text, at, sig);
            scale = *letter;
            coded = true;
        }
    }
    // A number has one mark at the most; once the other mark has grouped, it is no fraction's.
    const bool fractionMark =
        at < text.size() &&
        (text[at] == decimalMark || (text[at] == otherMark && grouping != Grouping::kOtherMark));
    if (!coded && fractionMark) {
        ++at;
        fraction = ReadDigits(text, at, sig);
    }
    if (whole.length + fraction.length == 0) {
        return false;
    }
    std::int64_t written = 0;
    if (!coded) {
        ReadExponent(text, at, written);
        const Prefix prefix = ReadPrefix(text, at);
        scale = prefix.scale;
        at = prefix.end;
    }
    // Where the point sits relative to the first significant digit; leading zeros of the fraction
    // count only when the whole part had no significant digit, which ReadDigits already ensures.
    // Text lengths fit easily in 64 bits, and the capped exponent keeps the sum from overflowing.
    // A prefix is a power of ten, so the exact value is still 0.DIGITS x 10^exponent.
    sig.exponent = Saturate(static_cast<std::int64_t>(whole.length - whole.leadingZeros) -
                            static_cast<std::int64_t>(fraction.leadingZeros) + written + scale);
    pos = at;
    return true;
}

// The digits that count as a whole number, where none was dropped and there are at most
// maxDigits; used is how many count.
std::optional<std::uint64_t> ShortWhole(const Significand& sig, std::size_t used,
                                        std::size_t maxDigits) {
    if (sig.dropped || used > maxDigits) {
        return std::nullopt;
    }
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < used; ++i) {
        whole = whole * 10 + static_cast<std::uint64_t>(sig.digits[i] - '0');
    }
    return whole;
}

// Whole numbers of up to this many digits, float's or double's, the reader sends the short way.
template <class T>
constexpr std::size_t kShortDigits = std::is_same_v<T, float> ? 8 : 15;

// The common case, a few digits and a small exponent: the digits form a whole number that T
// holds exactly, and so does the power of ten (up to 10^10 in float, 10^22 in double), so one
// division or multiplication rounds once and correctly. Returns false when the number is not of
// that kind.
template <class T>
bool RoundShort(const Significand& sig, std::size_t used, std::uint64_t whole, T& value) {
    static constexpr auto kPowersOfTen = [] {
        std::array<T, 23> powers{};
        T power = 1;
        for (T& p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    constexpr std::int64_t kLargestPower = std::is_same_v<T, float> ? 10 : 22;
    constexpr std::uint64_t kExact = std::uint64_t{1} << std::numeric_limits<T>::digits;
    const std::int64_t power = sig.exponent - static_cast<std::int64_t>(used);
    if (whole > kExact || power > kLargestPower || power < -kLargestPower) {
        return false;
    }
    const auto exact = static_cast<T>(whole);
    value = power >= 0 ? exact * kPowersOfTen[static_cast<std::size_t>(power)]
                       : exact / kPowersOfTen[static_cast<std::size_t>(-power)];
    return true;
}

// 0.DIGITS x 10^exponent as from_chars reads it, the dropped digits standing as a final 1. The
// caller has bounded the exponent, so the text is short and always in range of the format.
template <class T>
T FromSignificand(const Significand& sig) {
    std::array<char, kKeptDigits + 32> buffer;  // filled from the front, never read past out
    char* out = buffer.data();
    *out++ = '.';
    out = std::copy_n(sig.digits.data(), sig.count, out);
    if (sig.dropped) {
        *out++ = '1';
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), sig.exponent).ptr;
    T value = 0;
    FloatFromChars(buffer.data(), out, value);
    return value;
}

// Rounds 0.DIGITS x 10^exponent to the nearest float; the exponent is at most 10.
float RoundToFloat(const Significand& sig, std::size_t used, std::optional<std::uint64_t> whole) {
    float value = 0.0f;
    if (whole && RoundShort(sig, used, *whole, value)) {
        return value;
    }
    return FromSignificand<float>(sig);
}

// Rounds 0.DIGITS x 10^exponent to the nearest double: infinity above the doubles, zero below.
double RoundToDouble(const Significand& sig) {
    if (sig.count == 0) {
        return 0.0;
    }
    const std::size_t used = sig.Used();
    double value = 0.0;
    if (const std::optional<std::uint64_t> whole = ShortWhole(sig, used, kShortDigits<double>);
        whole && RoundShort(sig, used, *whole, value)) {
        return value;
    }
    // 0.1 x 10^310 is past the largest double, 0.999 x 10^-324 below half the smallest.
    if (sig.exponent > 310) {
        return HUGE_VAL;
    }
    if (sig.exponent < -324) {
        return 0.0;
    }
    return FromSignificand<double>(sig);
}

// Whether 0.DIGITS x 10^exponent is above 2147483647, decided on the exact digits: the float of
// 2147483647 stands for every value up to half a float's step above it.
bool ExceedsCap(const Significand& sig) {
    if (sig.exponent != 10) {
        return sig.exponent > 10;
    }
    constexpr std::string_view kCap = "2147483647";
    for (std::size_t i = 0; i < kCap.size(); ++i) {
        const char digit = i < sig.count ? sig.digits[i] : '0';
        if (digit != kCap[i]) {
            return digit > kCap[i];
        }
    }
    return sig.dropped || sig.Used() > kCap.size();
}

// A number as ReadQuantity reads it: why it is what it is, and its value, from its exact digits.
QuantityReading ClassifyNumber(const Significand& sig, bool negative, std::size_t end) {
    if (sig.count == 0) {
        return {0.0f, ReadingKind::kNotPositive, end};  // all zeros: a zero is always +0
    }
    QuantityReading reading{0.0f, ReadingKind::kKnown, end};
    // 0.D x 10^e lies in [10^(e-1), 10^e): the exponent alone decides the floor exactly.
    if (sig.exponent <= kSmallestQuantityExponent) {
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kBelowFloor;
        return reading;
    }
    if (ExceedsCap(sig)) {
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kAboveCap;
        return reading;
    }
    const std::size_t used = sig.Used();
    const std::optional<std::uint64_t> whole = ShortWhole(sig, used, kShortDigits<float>);
    const float magnitude = RoundToFloat(sig, used, whole);
    if (negative) {
        reading.value = -magnitude;
        reading.kind = ReadingKind::kNotPositive;
        return reading;
    }
    reading.value = magnitude;
    if (whole && used <= 6) {
        reading.digits = static_cast<std::uint32_t>(*whole);
        reading.exponent = static_cast<int>(sig.exponent) - static_cast<int>(used);
    }
    return reading;
}

// The result of an expression with operators, worked out in double: classified on the double,
// then rounded once to float.
QuantityReading ClassifyComputed(double value, std::size_t end) {
    const double magnitude = std::fabs(value);
    const bool negative = !(value > 0.0);
    QuantityReading reading{0.0f, ReadingKind::kKnown, end};
    if (std::isnan(value) || value == 0.0) {
        reading.kind = ReadingKind::kNotPositive;
    } else if (magnitude > 2147483647.0) {
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kAboveCap;
    } else if (magnitude < 1e-9) {
        // 1e-9 as a double lies just above the exact decimal, so "below" compares exactly.
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kBelowFloor;
    } else {
        reading.value = static_cast<float>(value);
        reading.kind = negative ? ReadingKind::kNotPositive : ReadingKind::kKnown;
    }
    return reading;
}

// Past blanks and one of a field's own units that ends its word, if they follow.
std::size_t AfterOwnUnit(std::u16string_view text, std::size_t pos,
                         std::span<const std::u16string_view> spellings) {
    const std::size_t at = SkipBlanks(text, pos);
    if (at == text.size()) {
        return pos;
    }
    const char16_t first = text[at] >= u'A' && text[at] <= u'Z' ? text[at] | 0x20 : text[at];
    for (std::u16string_view spelling : spellings) {
        if (spelling[0] == first && HasWordAt(text, at, spelling) &&
            EndsWord(text, at + spelling.size())) {
            return at + spelling.size();
        }
    }
    return pos;
}

// What may start an operator, or an operand's sign or parenthesis.
bool MayStartOperation(char16_t c) {
    switch (c) {
        case u'+':
        case u'-':
        case u'\u2212':
        case u'*':
        case u'\u00d7':
        case u'\u00b7':
        case u'/':
        case u'\u00f7':
        case u'|':
        case u'\u2225':
        case u'(':
            return true;
        default:
            return false;
    }
}

// Reads a field's expression. Each rule takes the longest complete form at pos, and leaves pos
// where it ends; a rule that finds none returns false and leaves pos alone. Recursion is only
// through parentheses, at most kMaxDepth deep, and nothing is read twice: on a failed operand
// the expression simply ends before its operator, so the reading stays linear.
class ExpressionReader {
public:
    ExpressionReader(std::u16string_view text, Field field, char16_t decimalMark)
        : m_text(text), m_spellings(InfoOf(field).spellings), m_mark(decimalMark) {}

    // The value of an expression: the first number of the text, kept exact until an operator
    // needs it as a double, or the double that operators made.
    struct Value {
        bool first = false;  // the text's first number, whose digits the reader keeps
        bool negative = false;
        double computed = 0.0;
    };

    bool Sum(std::size_t& pos, Value& value, int depth) {
        std::size_t at = pos;
        if (!Product(at, value, depth)) {
            return false;
        }
        for (;;) {
            std::size_t next = SkipBlanks(m_text, at);
            if (next >= m_text.size()) {
                break;
            }
            const char16_t op = m_text[next];
            if (op != u'+' && op != u'-' && op != u'\u2212') {
                break;
            }
            next = SkipBlanks(m_text, next + 1);
            Value right;
            if (!Product(next, right, depth)) {
                break;
            }
            const double a = Number(value);
            const double b = Number(right);
            value = Computed(op == u'+' ? a + b : a - b);
            at = next;
        }
        pos = at;
        return true;
    }

    const Significand& FirstNumber() const { return m_first; }
    bool HadOperator() const { return m_operators; }

private:
    static constexpr int kMaxDepth = 100;

    bool Product(std::size_t& pos, Value& value, int depth) {
        std::size_t at = pos;
        if (!Unary(at, value, depth)) {
            return false;
        }
        for (;;) {
            std::size_t next = SkipBlanks(m_text, at);
            const std::optional<ProductOperator> op = ProductOperatorAt(next);
            if (!op) {
                break;
            }
            next = SkipBlanks(m_text, next + op->length);
            Value right;
            if (!Unary(next, right, depth)) {
                break;
            }
            const double a = Number(value);
            const double b = Number(right);
            switch (op->kind) {
                case u'*':
                    value = Computed(a * b);
                    break;
                case u'/':
                    value = Computed(a / b);
                    break;
                default:
                    // Resistors in parallel, in this order: the product over the sum.
                    value = Computed(a * b / (a + b));
                    break;
            }
            at = next;
        }
        pos = at;
        return true;
    }

    // Any number of signs, each with blanks after it, before a primary. They only set the sign,
    // so they do not count as operators.
    bool Unary(std::size_t& pos, Value& value, int depth) {
        std::size_t at = pos;
        bool negative = false;
        while (at < m_text.size() &&
               (m_text[at] == u'+' || m_text[at] == u'-' || m_text[at] == u'\u2212')) {
            negative = negative != (m_text[at] != u'+');
            at = SkipBlanks(m_text, at + 1);
        }
        if (!Primary(at, value, depth)) {
            return false;
        }
        if (negative) {
            value.negative = !value.negative;
            value.computed = -value.computed;
        }
        pos = at;
        return true;
    }

    // A number or a parenthesised expression, and blanks and the field's own unit after it.
    bool Primary(std::size_t& pos, Value& value, int depth) {
        std::size_t at = pos;
        if (at < m_text.size() && m_text[at] == u'(') {
            if (depth >= kMaxDepth) {
                return false;
            }
            at = SkipBlanks(m_text, at + 1);
            if (!Sum(at, value, depth + 1)) {
                return false;
            }
            at = SkipBlanks(m_text, at);
            if (at >= m_text.size() || m_text[at] != u')') {
                return false;
            }
            ++at;
        } else {
            // Only the text's first number can stand alone; any other takes part in an
            // operation, so it is wanted as a double at once.
            Significand& sig = m_haveFirst ? m_scratch : m_first;
            if (!ReadNumber(m_text, at, m_mark, sig)) {
                return false;
            }
            value = Value{};
            if (m_haveFirst) {
                value.computed = RoundToDouble(sig);
            } else {
                m_haveFirst = true;
                value.first = true;
            }
        }
        pos = AfterOwnUnit(m_text, at, m_spellings);
        return true;
    }

    struct ProductOperator {
        char16_t kind;  // '*', '/' or the parallel sign
        std::size_t length;
    };

    std::optional<ProductOperator> ProductOperatorAt(std::size_t pos) const {
        if (pos >= m_text.size()) {
            return std::nullopt;
        }
        const char16_t next = pos + 1 < m_text.size() ? m_text[pos + 1] : u'\0';
        switch (m_text[pos]) {
            case u'*':
            case u'\u00d7':  // multiplication sign
            case u'\u00b7':  // middle dot
                return ProductOperator{u'*', 1};
            case u'/':
                return next == u'/' ? ProductOperator{u'\u2225', 2} : ProductOperator{u'/', 1};
            case u'\u00f7':  // division sign
                return ProductOperator{u'/', 1};
            case u'|':
                if (next == u'|') {
                    return ProductOperator{u'\u2225', 2};
                }
                return std::nullopt;
            case u'\u2225':  // parallel to
                return ProductOperator{u'\u2225', 1};
            default:
                return std::nullopt;
        }
    }

    double Number(const Value& value) const {
        if (!value.first) {
            return value.computed;
        }
        const double magnitude = RoundToDouble(m_first);
        return value.negative ? -magnitude : magnitude;
    }

    Value Computed(double result) {
        m_operators = true;
        Value value;
        value.computed = result;
        return value;
    }

    std::u16string_view m_text;
    std::span<const std::u16string_view> m_spellings;
    char16_t m_mark;
    Significand m_first;
    Significand m_scratch;
    bool m_haveFirst = false;
    bool m_operators = false;
};

}  // namespace

QuantityReading ReadQuantity(std::u16string_view text) {
    std::size_t pos = SkipBlanks(text, 0);
    if (pos == text.size()) {
        return {0.0f, ReadingKind::kEmpty, 0};
    }
    bool negative = false;
    if (text[pos] == u'+' || text[pos] == u'-') {
        negative = text[pos] == u'-';
        ++pos;
    }
    Significand sig;
    if (!ReadNumber(text, pos, u'.', sig)) {
        return {0.0f, ReadingKind::kNoNumber, 0};
    }
    return ClassifyNumber(sig, negative, pos);
}

float ParseQuantity(std::u16string_view text) {
    return ReadQuantity(text).value;
}

QuantityReading ReadQuantity(std::u16string_view text, Field field, char16_t decimalMark) {
    std::size_t pos = SkipBlanks(text, 0);
    if (pos == text.size()) {
        return {0.0f, ReadingKind::kEmpty, 0};
    }
    const char16_t mark = decimalMark == u',' ? u',' : u'.';
    // Most fields hold one number and maybe its unit: read so without the expression reader, which
    // reads them alike, when nothing that could start an operation comes first or follows.
    if (!MayStartOperation(text[pos])) {
        std::size_t end = pos;
        Significand sig;
        if (!ReadNumber(text, end, mark, sig)) {
            return {0.0f, ReadingKind::kNoNumber, 0};
        }
        end = AfterOwnUnit(text, end, InfoOf(field).spellings);
        const std::size_t next = SkipBlanks(text, end);
        if (next == text.size() || !MayStartOperation(text[next])) {
            return ClassifyNumber(sig, false, end);
        }
    }
    ExpressionReader reader(text, field, mark);
    ExpressionReader::Value value;
    if (!reader.Sum(pos, value, 0)) {
        return {0.0f, ReadingKind::kNoNumber, 0};
    }
    if (value.first) {
        return ClassifyNumber(reader.FirstNumber(), value.negative, pos);
    }
    return ClassifyComputed(value.computed, pos);
}

namespace {

// One prefix for each power of a thousand from 10^-15 up; past both ends there is none.
constexpr int kLowestPrefixed = -15;
constexpr int kHighestPrefixed = 20;

// A decimal's significant digits as characters, d.ddd x 10^exponent: what to_chars' scientific
// form says, the point left out, and what every writer below works from.
struct Digits {
    std::array<char, 24> chars;  // only the first count are set
    std::size_t count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form of a float, "d[.ddd]e+XX": a float's decimal exponent has two
// digits, so the form's end is known without a search.
Digits DigitsOf(std::string_view scientific) {
    Digits d;
    const std::size_t e = scientific.size() - 4;
    d.chars[0] = scientific[0];
    // Each digit to its own place, the count set once: a count kept in d would be stored and
    // loaded again for every character copied.
    for (std::size_t i = 2; i < e; ++i) {
        d.chars[i - 1] = scientific[i];
    }
    d.count = e > 2 ? e - 1 : 1;
    const int magnitude = (scientific[e + 2] - '0') * 10 + (scientific[e + 3] - '0');
    d.exponent = scientific[e + 1] == '-' ? -magnitude : magnitude;
    return d;
}

Digits DigitsOf(Decimal decimal) {
    // Counted first, by comparisons that do not wait on each other, so that each digit goes
    // straight to its place; a count kept in d would be stored and loaded again for every digit.
    static constexpr std::uint32_t kPowersOfTen[] = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    std::size_t count = 0;
    for (const std::uint32_t power : kPowersOfTen) {
        count += static_cast<std::size_t>(decimal.digits >= power);
    }
    Digits d;
    std::uint32_t rest = decimal.digits;
    for (std::size_t i = count; i > 0; --i) {
        d.chars[i - 1] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    d.count = count;
    d.exponent = decimal.exponent + static_cast<int>(count) - 1;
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

// Rounds the shortest digits of a normal float to six in place, where that is the float's own
// six-digit rounding, and says whether it was. A normal float's spacing is far below that of
// six-digit decimals. The shortest digits lie in the float's rounding interval, and are the nearest
// to it of all with as few digits; so no seven-digit halfway point lies between them and the float
// unless it is in that interval, and then the shortest has seven digits at the most, and is that
// point or on the float's side of it. Only a seventh digit 5 that ends the digits leaves the side
// open.
bool RoundToSix(Digits& d) {
    if (d.count <= 6) {
        return true;
    }
    if (d.count == 7 && d.chars[6] == '5') {
        return false;
    }
    const bool up = d.chars[6] >= '5';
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
    return true;
}

// Writes digits in the engineering form: the point moved by a multiple of three so that
// 1 <= mantissa < 1000, trailing zeros dropped, a space, the prefix and the unit. Past the
// prefixes there are it is the scientific form as to_chars writes it, with as many digits as
// there are, padded with zeros to scientificDigits ("1e-27 W", "1.00000e+21 W"). The longest
// mantissa has 9 digits, a point and 3 padding zeros, the longest scientific form 15 characters;
// with a space and a prefix, all within kWrittenRoom. Returns the length.
std::size_t WriteDigits(const Digits& d, std::u16string_view unit, char16_t* text,
                        char16_t decimalMark, std::size_t scientificDigits) {
    std::size_t length = 0;
    if (d.exponent >= kLowestPrefixed && d.exponent <= kHighestPrefixed) {
        // The prefix and the digits before the point for each exponent, looked up: a press
        // writes a dozen values.
        struct Place {
            char16_t prefix;
            std::uint8_t wholeDigits;
        };
        static constexpr auto kPlaces = [] {
            constexpr char16_t kPrefixes[] = {u'f', u'p', u'n', u'\u00b5', u'm', 0,
                                              u'k', u'M', u'G', u'T',      u'P', u'E'};
            std::array<Place, kHighestPrefixed - kLowestPrefixed + 1> places{};
            for (std::size_t i = 0; i < places.size(); ++i) {
                places[i] = {kPrefixes[i / 3], static_cast<std::uint8_t>(i % 3 + 1)};
            }
            return places;
        }();
        const Place place = kPlaces[static_cast<std::size_t>(d.exponent - kLowestPrefixed)];
        const char16_t prefix = place.prefix;
        const std::size_t wholeDigits = place.wholeDigits;
        std::size_t count = d.count;
        while (count > 1 && d.chars[count - 1] == '0') {
            --count;
        }
        for (std::size_t i = 0; i < wholeDigits; ++i) {
            text[length++] = static_cast<char16_t>(i < count ? d.chars[i] : '0');
        }
        if (count > wholeDigits) {
            text[length++] = decimalMark;
            for (std::size_t i = wholeDigits; i < count; ++i) {
                text[length++] = static_cast<char16_t>(d.chars[i]);
            }
        }
        text[length++] = u' ';
        if (prefix != 0) {
            text[length++] = prefix;
        }
    } else {
        text[length++] = static_cast<char16_t>(d.chars[0]);
        const std::size_t shown = std::max(d.count, scientificDigits);
        if (shown > 1) {
            text[length++] = decimalMark;
            for (std::size_t i = 1; i < shown; ++i) {
                text[length++] = static_cast<char16_t>(i < d.count ? d.chars[i] : '0');
            }
        }
        text[length++] = u'e';
        text[length++] = d.exponent < 0 ? u'-' : u'+';
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        if (magnitude >= 100) {
            text[length++] = static_cast<char16_t>(u'0' + magnitude / 100);
        }
        text[length++] = static_cast<char16_t>(u'0' + magnitude / 10 % 10);
        text[length++] = static_cast<char16_t>(u'0' + magnitude % 10);
        text[length++] = u' ';
    }
    for (char16_t c : unit) {
        text[length++] = c;
    }
    return length;
}

bool IsKnownValue(float value) {
    return value > 0.0f && std::isfinite(value);
}

// Digits from to_chars, six significant ones, or the shortest that read back as the float.
Digits ScientificDigits(float value, std::optional<int> precision) {
    // A whole number below 2^24 is its own shortest digits, trailing zeros dropped: floats there
    // lie at most 1 apart, so no decimal with fewer digits reads back as it, and a search would
    // only confirm them. Results such as 12 V or 600 Ω are common.
    constexpr float kExactWholes = 16777216.0f;  // 2^24
    if (!precision && value >= 1.0f && value < kExactWholes) {
        const auto whole = static_cast<std::uint32_t>(value);
        if (static_cast<float>(whole) == value) {
            Decimal decimal{whole, 0};
            while (decimal.digits % 10 == 0) {
                decimal.digits /= 10;
                ++decimal.exponent;
            }
            return DigitsOf(decimal);
        }
    }
    std::array<char, 32> buffer;  // read only where to_chars wrote
    const auto result = precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                  value, std::chars_format::scientific, *precision)
                                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                  value, std::chars_format::scientific);
    return DigitsOf(
        std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

std::u16string ToText(std::u16string_view unit,
                      std::size_t (*write)(float, std::u16string_view, std::span<char16_t>,
                                           char16_t),
                      float value, char16_t decimalMark) {
    std::u16string out(kWrittenRoom + unit.size(), u'\0');
    out.resize(write(value, unit, out, decimalMark));
    return out;
}

}  // namespace

std::size_t WriteQuantity(float value, std::u16string_view unit, std::span<char16_t> out,
                          char16_t decimalMark) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    // Six significant digits of the exact binary value, rounded once, ties to even.
    return WriteDigits(ScientificDigits(value, 5), unit, out.data(), decimalMark, 6);
}

std::size_t WriteEngineering(float value, std::u16string_view unit, std::span<char16_t> out,
                             char16_t decimalMark) {
    if (!IsKnownValue(value)) {
        return 0;
    }
    // The shortest digits that read back as this very float.
    return WriteDigits(ScientificDigits(value, std::nullopt), unit, out.data(), decimalMark, 1);
}

WrittenResult WriteResult(float value, std::u16string_view unit, std::span<char16_t> text,
                          std::span<char16_t> readout, char16_t decimalMark) {
    WrittenResult written;
    if (!IsKnownValue(value)) {
        return written;
    }
    Digits digits = ScientificDigits(value, std::nullopt);
    written.readoutLength = WriteDigits(digits, unit, readout.data(), decimalMark, 1);
    // Below the normal floats the spacing of floats outgrows that of six-digit decimals, and the
    // shortest digits say too little.
    if (value < std::numeric_limits<float>::min() || !RoundToSix(digits)) {
        digits = ScientificDigits(value, 5);
    }
    written.shown = DecimalOf(digits);
    written.textLength = WriteDigits(digits, unit, text.data(), decimalMark, 6);
    return written;
}

std::size_t WriteDecimal(Decimal decimal, std::u16string_view unit, std::span<char16_t> out,
                         char16_t decimalMark) {
    if (decimal.digits == 0) {
        return 0;
    }
    // Past the prefixes, the six-digit scientific form that FormatQuantity writes there.
    Digits digits = DigitsOf(decimal);
    return WriteDigits(digits, unit, out.data(), decimalMark, 6);
}

std::u16string FormatQuantity(float value, std::u16string_view unit, char16_t decimalMark) {
    return ToText(unit, WriteQuantity, value, decimalMark);
}

std::u16string FormatEngineering(float value, std::u16string_view unit, char16_t decimalMark) {
    return ToText(unit, WriteEngineering, value, decimalMark);
}

Decimal SixDigitsOf(float value) {
    if (!IsKnownValue(value)) {
        return {};
    }
    return DecimalOf(ScientificDigits(value, 5));
}
