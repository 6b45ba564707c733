#include "number_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A letter of Latin-1 or Latin Extended-A or -B, the accented letters of the languages the
// program speaks among them; the multiplication and division signs are not letters.
bool IsAccentedLatinLetter(char16_t c) {
    return c >= u'\u00c0' && c <= u'\u024f' && c != u'\u00d7' && c != u'\u00f7';
}

// The small letter of a capital of Latin-1 or Latin Extended-A; anything else as it is.
// Latin Extended-A pairs each capital with the small letter after it, but for three runs whose
// pairs start one later, and Ÿ, whose small letter is in Latin-1.
char16_t FoldNonAsciiCase(char16_t c) {
    if (c >= u'\u00c0' && c <= u'\u00de' && c != u'\u00d7') {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c == u'\u0178') {
        return u'\u00ff';
    }
    const bool oddCapitals =
        (c >= u'\u0139' && c <= u'\u0148') || (c >= u'\u0179' && c <= u'\u017e');
    const bool evenCapitals =
        (c >= u'\u0100' && c <= u'\u0137') || (c >= u'\u014a' && c <= u'\u0177');
    if ((oddCapitals && c % 2 == 1) || (evenCapitals && c % 2 == 0)) {
        return static_cast<char16_t>(c + 1);
    }
    return c;
}

// The small letter of a capital of ASCII, Latin-1 or Latin Extended-A; anything else as it is.
// ASCII inline, as nearly every letter typed is: the call for each letter cost more than its
// folding.
inline char16_t FoldCase(char16_t c) {
    if (c < 0x80) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    }
    return FoldNonAsciiCase(c);
}

// What may stand between groups of three digits besides the other decimal mark, and between a
// number and its prefix: the space, and the no-break and thin spaces of typeset numbers ("10 000",
// "4 700", "4,7 kΩ").
bool IsGroupSpace(char16_t c) {
    return c == u' ' || c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
}

// Larger than any exponent that can matter, small enough that sums of it never overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

std::int64_t Saturate(std::int64_t value) {
    return std::clamp(value, -kExponentCap, kExponentCap);
}

// A run of digits: how many there were, and of them how many came before the first significant
// one.
struct DigitRun {
    std::size_t length = 0;
    std::size_t leadingZeros = 0;
};

// Reads the longest run of digits from pos, feeding each to the number's digits.
DigitRun ReadDigits(std::u16string_view text, std::size_t& pos, Significand& number) {
    DigitRun run;
    const std::size_t start = pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const char16_t digit = text[pos];
        if (number.count == 0 && digit == u'0') {
            ++run.leadingZeros;
        } else if (number.count < kKeptDigits) {
            number.digits[number.count++] = static_cast<char>(digit);
        } else if (digit != u'0') {
            number.dropped = true;
        }
    }
    run.length = pos - start;
    return run;
}

// Which separator a number's digit groups use: one kind for all of them, the first it meets.
enum class Grouping { kNone, kSpaces, kOtherMark };

// Reads the whole-number part: a run of digits, and when it is a first group of one to three
// digits that does not start with 0, each following separator and group of exactly three digits
// that no digit follows. So "0,5" and "0 5" never group, wherever they are read.
DigitRun ReadWholeDigits(std::u16string_view text, std::size_t& pos, char16_t otherMark,
                         Significand& number, Grouping& grouping) {
    const std::size_t start = pos;
    DigitRun whole = ReadDigits(text, pos, number);
    grouping = Grouping::kNone;
    if (whole.length == 0 || whole.length > 3 || text[start] == u'0') {
        return whole;
    }
    while (pos + 3 < text.size() && IsDigit(text[pos + 1]) && IsDigit(text[pos + 2]) &&
           IsDigit(text[pos + 3]) && (pos + 4 == text.size() || !IsDigit(text[pos + 4]))) {
        Grouping kind = Grouping::kNone;
        if (IsGroupSpace(text[pos])) {
            kind = Grouping::kSpaces;
        } else if (text[pos] == otherMark) {
            kind = Grouping::kOtherMark;
        }
        if (kind == Grouping::kNone || (grouping != Grouping::kNone && kind != grouping)) {
            break;
        }
        grouping = kind;
        ++pos;
        const DigitRun group = ReadDigits(text, pos, number);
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
    std::int64_t ignored = 0;
    return ReadExponent(text, pos, ignored);
}

bool IsBareCodePoint(char16_t c) {
    return c == u'R' || c == u'r';
}

// A letter of the resistor code (IEC 60062) stands where the point would be, and scales the
// number: R is the point alone, the others are the prefix symbols of the values parts come in.
// E is left out because "1E5" is an exponent, and femto and peta because no part is marked so.
int CodeLetterScale(char16_t c) {
    if (IsBareCodePoint(c)) {
        return 0;
    }
    if (c == u'f' || c == u'P' || c == u'E') {
        return kNoScale;
    }
    return PrefixSymbolScale(c);
}

// What may stand between a number and its prefix: the blanks of a line.
bool IsPrefixSeparator(char16_t c) {
    return c == u'\t' || IsGroupSpace(c);
}

// Which words of a list have each small ASCII letter in a place, the first or the second, as bits
// in the list's order, and which have anything else there: the readers compare those alone, where
// comparing the first letter of every prefix word or unit spelling took a third of reading a
// prefix, and most of reading a unit.
struct LetterIndex {
    std::array<std::uint64_t, 27> words{};  // a to z, then the rest

    static constexpr std::size_t SlotOf(char16_t c) {
        return c >= u'a' && c <= u'z' ? static_cast<std::size_t>(c - u'a') : 26;
    }
    constexpr std::uint64_t Having(char16_t c) const { return words[SlotOf(c)]; }
};

template <class Words, class LetterOf>
constexpr LetterIndex IndexByLetter(const Words& words, LetterOf letterOf) {
    static_assert(std::size(Words{}) <= 64);
    LetterIndex index;
    std::size_t i = 0;
    for (const auto& word : words) {
        index.words[LetterIndex::SlotOf(letterOf(word))] |= std::uint64_t{1} << i++;
    }
    return index;
}

// Every spelling of every field's unit, in the order of the fields and of their spellings.
struct UnitSpelling {
    std::u16string_view spelling;
    std::size_t field = 0;
};
constexpr std::size_t kUnitSpellingCount = [] {
    std::size_t count = 0;
    for (const FieldInfo& info : kFieldInfo) {
        count += info.spellings.size();
    }
    return count;
}();
constexpr auto kUnitSpellings = [] {
    std::array<UnitSpelling, kUnitSpellingCount> all{};
    std::size_t i = 0;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        for (const std::u16string_view spelling : kFieldInfo[field].spellings) {
            all[i++] = {spelling, field};
        }
    }
    return all;
}();
constexpr LetterIndex kUnitSpellingsByFirstLetter =
    IndexByLetter(kUnitSpellings, [](const UnitSpelling& u) { return u.spelling[0]; });
// And as bits the same way, those of each length or shorter, up to the longest: the longer
// spellings come first, and a unit at the end of a field, as most are, is shorter than most.
constexpr std::size_t kLongestUnitSpelling = [] {
    std::size_t longest = 0;
    for (const UnitSpelling& u : kUnitSpellings) {
        longest = std::max(longest, u.spelling.size());
    }
    return longest;
}();
constexpr auto kUnitSpellingsUpToLength = [] {
    std::array<std::uint64_t, kLongestUnitSpelling + 1> upTo{};
    for (std::size_t length = 0; length < upTo.size(); ++length) {
        for (std::size_t i = 0; i < kUnitSpellings.size(); ++i) {
            if (kUnitSpellings[i].spelling.size() <= length) {
                upTo[length] |= std::uint64_t{1} << i;
            }
        }
    }
    return upTo;
}();

// Whether a unit of any field starts at pos, as a word of more than one letter: one of four
// letters or more whatever follows it ("volt" in "volts", "voltage" and "volt"), a shorter one
// only where its word ends, so that "om" makes a prefix of the m in "5 mom" but not in
// "5 moment".
bool StartsUnitWord(std::u16string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return false;
    }
    const char16_t first = FoldCase(text[pos]);
    for (const FieldInfo& info : kFieldInfo) {
        for (std::u16string_view spelling : info.spellings) {
            if (spelling.size() > 1 && spelling[0] == first && IsAsciiLetter(first) &&
                HasWordAt(text, pos, spelling) &&
                (spelling.size() >= 4 || EndsWord(text, pos + spelling.size()))) {
                return true;
            }
        }
    }
    return false;
}

// The units of one ASCII letter (V, A, W), gathered from the fields' spellings once, so that
// the reader looks through three letters for them, not through every spelling of every unit.
constexpr auto kUnitLetters = [] {
    std::array<char16_t, 8> letters{};  // room for more than there are; the rest stay 0
    std::size_t count = 0;
    for (const FieldInfo& info : kFieldInfo) {
        for (const std::u16string_view spelling : info.spellings) {
            if (spelling.size() == 1 && IsAsciiLetter(spelling[0])) {
                letters[count++] = spelling[0];
            }
        }
    }
    return letters;
}();

// Whether a unit letter of any field (V, A, W) stands at pos and ends its word there.
bool IsUnitLetterAt(std::u16string_view text, std::size_t pos) {
    if (pos >= text.size() || !EndsWord(text, pos + 1)) {
        return false;
    }
    const char16_t letter = FoldCase(text[pos]);
    return letter != 0 &&
           std::find(kUnitLetters.begin(), kUnitLetters.end(), letter) != kUnitLetters.end();
}

// A prefix, symbol or word, counts only where it can only be a prefix: where its word ends,
// before a unit letter that ends its word, or before a unit word. So "5 kg", "230 mains",
// "2 kilograms" and "5 exactly" stay as they are, where "5 kV", "5 ma", "5 kΩ", "5 kohm",
// "10 mvolts" and "2 kilovolts" are scaled.
bool EndsPrefix(std::u16string_view text, std::size_t next) {
    return EndsWord(text, next) || IsUnitLetterAt(text, next) || StartsUnitWord(text, next);
}

struct PrefixWord {
    std::u16string_view word;
    int scale;
    // A word that has dropped its last letter before a name of the ohm, and counts only there.
    bool beforeOhm = false;
};

// The prefix words of the languages the program speaks, a line a word, grouped by language; a
// language lists only the words the ones before it did not. Where two words start alike the
// longer comes first, as the first that counts wins: "mega" before "meg", so that "5 mega" is
// not 5 megaamperes.
constexpr PrefixWord kPrefixWords[] = {
    // English, and the words most of the others share with it (Dutch and Italian all of theirs).
    {u"femto", -15},
    {u"pico", -12},
    {u"nano", -9},
    {u"micro", -6},
    {u"milli", -3},
    {u"kilo", 3},
    {u"kil", 3, true},  // kilohm
    {u"mega", 6},
    {u"meg", 6},  // megohm, and SPICE's Meg
    {u"giga", 9},
    {u"gig", 9, true},  // gigohm
    {u"tera", 12},
    {u"peta", 15},
    {u"exa", 18},
    // German, and Polish.
    {u"piko", -12},
    {u"mikro", -6},
    // French.
    {u"m\u00e9ga", 6},
    {u"m\u00e9g", 6, true},  // mégohm
    {u"t\u00e9ra", 12},
    {u"p\u00e9ta", 15},
    // Spanish, and Brazilian Portuguese and Polish.
    {u"mili", -3},
    // Brazilian Portuguese.
    {u"quilo", 3},
    {u"quil", 3, true},  // quilohm
    // Polish.
    {u"eksa", 18},
};
// The first two letters of each prefix word, gathered once, side by side: ReadPrefix compares
// them before the rest, without reaching through each word's pointer to its letters.
constexpr auto kPrefixStarts = [] {
    std::array<std::array<char16_t, 2>, std::size(kPrefixWords)> starts{};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        starts[i] = {kPrefixWords[i].word[0], kPrefixWords[i].word[1]};
    }
    return starts;
}();

// And by their second letters: together the two rule out all but a word or two.
constexpr LetterIndex kPrefixWordsByFirstLetter =
    IndexByLetter(kPrefixWords, [](const PrefixWord& w) { return w.word[0]; });
constexpr LetterIndex kPrefixWordsBySecondLetter =
    IndexByLetter(kPrefixWords, [](const PrefixWord& w) { return w.word[1]; });

}  // namespace

int PrefixSymbolScale(char16_t c) {
    switch (c) {
        case u'f':
            return -15;
        case u'p':
            return -12;
        case u'n':
            return -9;
        case u'u':
        case u'\u00b5':  // the micro sign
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
            return kNoScale;
    }
}

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00a0' || c == u'\u2009' ||
           c == u'\u202f';
}

std::size_t SkipBlanks(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

bool HasWordAt(std::u16string_view text, std::size_t pos, std::u16string_view word) {
    if (pos > text.size() || text.size() - pos < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (FoldCase(text[pos + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

bool EndsWord(std::u16string_view text, std::size_t pos) {
    return pos >= text.size() || !(IsAsciiLetter(text[pos]) || IsAccentedLatinLetter(text[pos]));
}

Prefix ReadPrefix(std::u16string_view text, std::size_t numberEnd) {
    std::size_t pos = numberEnd;
    while (pos < text.size() && IsPrefixSeparator(text[pos])) {
        ++pos;
    }
    if (pos == text.size()) {
        return {0, numberEnd};
    }
    // Every prefix word has three letters at least: its first two rule out most of them at once.
    const std::array<char16_t, 2> start = {FoldCase(text[pos]),
                                           pos + 1 < text.size() ? FoldCase(text[pos + 1]) : u'\0'};
    for (std::uint64_t candidates = kPrefixWordsByFirstLetter.Having(start[0]) &
                                    kPrefixWordsBySecondLetter.Having(start[1]);
         candidates != 0; candidates &= candidates - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        const PrefixWord& w = kPrefixWords[i];
        if (kPrefixStarts[i] != start || !HasWordAt(text, pos, w.word)) {
            continue;
        }
        const std::size_t next = pos + w.word.size();
        if (w.beforeOhm ? HasWordAt(text, next, u"ohm") : EndsPrefix(text, next)) {
            return {w.scale, next};
        }
    }
    // "1 E5" is a misplaced exponent, not exa.
    if (!StartsExponent(text, pos)) {
        if (const int scale = PrefixSymbolScale(text[pos]);
            scale != kNoScale && EndsPrefix(text, pos + 1)) {
            return {scale, pos + 1};
        }
    }
    return {0, numberEnd};
}

bool ReadNumber(std::u16string_view text, std::size_t& pos, DecimalMark mark, Significand& number) {
    const char16_t decimalMark = mark.Character();
    const char16_t otherMark = mark.Other();
    std::size_t at = pos;
    number.count = 0;
    number.dropped = false;
    Grouping grouping = Grouping::kNone;
    const DigitRun whole = ReadWholeDigits(text, at, otherMark, number, grouping);
    DigitRun fraction;
    std::int64_t scale = 0;
    // The resistor code, "4k7": a letter in place of the point with digits straight after it, and
    // straight after the whole digits too, but for R, the bare point ("R47"). It takes no point,
    // exponent or prefix of its own, and ends with its digits.
    bool coded = false;
    if (at + 1 < text.size() && text[at] != u'.' && text[at] != u',' && IsDigit(text[at + 1]) &&
        (whole.length > 0 || IsBareCodePoint(text[at]))) {
        if (const int letter = CodeLetterScale(text[at]); letter != kNoScale) {
            ++at;
            fraction = ReadDigits(text, at, number);
            scale = letter;
            coded = true;
        }
    }
    // A number has one mark at the most; once the other mark has grouped, it is no fraction's.
    const bool fractionMark =
        at < text.size() &&
        (text[at] == decimalMark || (text[at] == otherMark && grouping != Grouping::kOtherMark));
    if (!coded && fractionMark) {
        ++at;
        fraction = ReadDigits(text, at, number);
    }
    if (whole.length + fraction.length == 0) {
        return false;
    }
    std::int64_t written = 0;
    // Most numbers end their field's text, and then have neither; asked all the same, the two
    // calls saved and restored registers for nothing, a thirtieth of reading a field.
    if (!coded && at < text.size()) {
        ReadExponent(text, at, written);
        const Prefix prefix = ReadPrefix(text, at);
        scale = prefix.scale;
        at = prefix.end;
    }
    // Where the point sits relative to the first significant digit; leading zeros of the fraction
    // count only when the whole part had no significant digit, which ReadDigits already ensures.
    // Text lengths fit easily in 64 bits, and the capped exponent keeps the sum from overflowing.
    // A prefix is a power of ten, so the exact value is still 0.DIGITS x 10^exponent.
    number.exponent = Saturate(static_cast<std::int64_t>(whole.length - whole.leadingZeros) -
                               static_cast<std::int64_t>(fraction.leadingZeros) + written + scale);
    pos = at;
    return true;
}

bool ReadWholeNumber(std::u16string_view text, std::size_t& pos, Significand& number) {
    number.count = 0;
    number.dropped = false;
    const DigitRun run = ReadDigits(text, pos, number);
    number.exponent = Saturate(static_cast<std::int64_t>(run.length - run.leadingZeros));
    return run.length > 0;
}

std::size_t ReadUnitIndex(std::u16string_view text, std::size_t& pos) {
    const std::size_t at = SkipBlanks(text, pos);
    if (at == text.size()) {
        return kFieldCount;
    }
    const std::size_t left = std::min(text.size() - at, kLongestUnitSpelling);
    for (std::uint64_t candidates = kUnitSpellingsByFirstLetter.Having(FoldCase(text[at])) &
                                    kUnitSpellingsUpToLength[left];
         candidates != 0; candidates &= candidates - 1) {
        const UnitSpelling& unit =
            kUnitSpellings[static_cast<std::size_t>(std::countr_zero(candidates))];
        if (HasWordAt(text, at, unit.spelling) && EndsWord(text, at + unit.spelling.size())) {
            pos = at + unit.spelling.size();
            return unit.field;
        }
    }
    return kFieldCount;
}

float ParseQuantity(std::u16string_view text, DecimalMark mark) {
    std::size_t pos = SkipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    Significand number;
    if (!ReadNumber(text, pos, mark, number)) {
        return 0.0f;
    }
    const float magnitude = FloatOf(number.Long());
    if (!(magnitude >= std::numeric_limits<float>::min() &&
          magnitude <= std::numeric_limits<float>::max())) {
        return 0.0f;
    }
    return negative ? -magnitude : magnitude;
}
