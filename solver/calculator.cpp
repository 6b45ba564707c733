#include "calculator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "circuit.h"
#include "message_format.h"
#include "standard_values.h"
#include "translation.h"

using namespace std::string_view_literals;

namespace {

// Everything the model says, each sentence whole, so that a language can order its words as it
// needs: a Calculator resolves them into its language once. The groups are in kFields order
// (four), kRulePairs order (six), or the order of the pairs of kFields (six, first with second,
// third and fourth, then second with third and fourth, then third with fourth).
enum Word : std::size_t {
    kLabel0,  // the fields' names, from kFieldInfo
    kStart = kLabel0 + kFieldCount,
    kCalculateDoes,
    kClearDoes,
    kCleared,
    kSolved0,  // by the deciding pair
    kLabelled = kSolved0 + kRulePairs.size(),
    kIgnoring,
    kEmpty,
    kNoNumber,
    kNotPositive,
    kBelowFloor,
    kAboveCap,
    kReplaced0,                           // by field
    kUpdate0 = kReplaced0 + kFieldCount,  // by stale field, then by stale pair of fields
    kUpdateResults = kUpdate0 + kFieldCount + 6,
    kNoneKnown,
    kOnlyKnown0,                                // by field
    kHasNoNumber0 = kOnlyKnown0 + kFieldCount,  // by field
    kUnknown = kHasNoNumber0 + kFieldCount,
    kExact,
    kStandardValues,
    kRatedOrLarger,
    kPowerResistor,
    kFromBefore,
    kWordCount
};

constexpr std::array<Message, kWordCount> kMessages = {
    kFieldInfo[0].label,
    kFieldInfo[1].label,
    kFieldInfo[2].label,
    kFieldInfo[3].label,
    // TRANSLATORS: the status line at start. %1$s is "1.5 V" written with the user's decimal
    // mark; the other examples read the same in every language: 12, 220 milliamperes, and 4.7
    // kilohms in the resistor code.
    N_("Type two values, such as 12, %1$s, 220mA or 4k7."),
    // TRANSLATORS: while the Calculate button has the focus; use the button's own word.
    N_("Calculate solves from two of your values."),
    // TRANSLATORS: while the Clear button has the focus; use the button's own word.
    N_("Clear empties the four fields."),
    // TRANSLATORS: Escape emptied the fields; a second Escape closes the program.
    N_("Cleared. Escape again closes Brevant."),
    // TRANSLATORS: after Calculate, which two of the user's values the others were solved from.
    N_("Solved from Volts and Ohms."),
    N_("Solved from Volts and Amps."),
    N_("Solved from Volts and Watts."),
    N_("Solved from Ohms and Amps."),
    N_("Solved from Amps and Watts."),
    N_("Solved from Ohms and Watts."),
    // TRANSLATORS: %1$s is a field's name (Volts, Amps, Ohms, Watts), %2$s what it holds.
    N_("%1$s: %2$s"),
    // TRANSLATORS: %1$s is what was read from a field, %2$s the text after it that was not.
    N_("%1$s, ignoring \"%2$s\""),
    // TRANSLATORS: what a field holds: nothing at all.
    N_("empty"),
    // TRANSLATORS: what a field holds: text with no number at its start.
    N_("no number"),
    // TRANSLATORS: what a field holds: zero or a negative value, which the solver cannot use.
    N_("only values above zero count"),
    // TRANSLATORS: what a field holds: a value too small to use. %1$s is the least, "1 nV".
    N_("below %1$s, read as 0"),
    // TRANSLATORS: what a field holds: a value too large to use. %1$s is the largest.
    N_("above the limit of %1$s"),
    // TRANSLATORS: after Calculate, which wrote a result over the user's value. %1$s is the
    // user's text as typed, cut with an ellipsis when long.
    N_("Replaced your Volts %1$s."),
    N_("Replaced your Amps %1$s."),
    N_("Replaced your Ohms %1$s."),
    N_("Replaced your Watts %1$s."),
    // TRANSLATORS: the user changed a value since the last Calculate, so these results are from
    // before the change.
    N_("Press Calculate to update Volts."),
    N_("Press Calculate to update Amps."),
    N_("Press Calculate to update Ohms."),
    N_("Press Calculate to update Watts."),
    N_("Press Calculate to update Volts and Amps."),
    N_("Press Calculate to update Volts and Ohms."),
    N_("Press Calculate to update Volts and Watts."),
    N_("Press Calculate to update Amps and Ohms."),
    N_("Press Calculate to update Amps and Watts."),
    N_("Press Calculate to update Ohms and Watts."),
    N_("Press Calculate to update the results."),
    // TRANSLATORS: Calculate needs two of the four values, and the user gave none it can use.
    N_("Two known values needed: none is known yet."),
    // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
    N_("Two known values needed: only Volts is known."),
    N_("Two known values needed: only Amps is known."),
    N_("Two known values needed: only Ohms is known."),
    N_("Two known values needed: only Watts is known."),
    // TRANSLATORS: why a value the user typed does not count.
    N_("Volts has no number."),
    N_("Amps has no number."),
    N_("Ohms has no number."),
    N_("Watts has no number."),
    // TRANSLATORS: the readout of a field that holds no value.
    N_("unknown"),
    // TRANSLATORS: a standard resistor value that matches the value exactly.
    N_("exact"),
    // TRANSLATORS: the nearest standard resistor values of the E24 and E96 series. %1$s and %3$s
    // are resistances, %2$s and %4$s how far each lies from the value ("+1.1 %" or "exact").
    N_("E24 %1$s (%2$s), E96 %3$s (%4$s)"),
    // TRANSLATORS: the standard power rating of resistor that takes the power. %1$s is one of
    // "1/8 W", "1/4 W", "1/2 W", "1 W", "2 W", "5 W", "10 W" and "25 W".
    N_("a %1$s resistor or larger"),
    // TRANSLATORS: the power is above every standard rating. %1$s is "25 W".
    N_("a power resistor rated above %1$s"),
    // TRANSLATORS: the readout of a result that the user's change has left behind; %1$s is the
    // readout.
    N_("%1$s, from before your change"),
};
static_assert(kMessages[kSolved0].id == "Solved from Volts and Ohms.");
static_assert(kMessages[kReplaced0].id == "Replaced your Volts %1$s.");
static_assert(kMessages[kUpdate0].id == "Press Calculate to update Volts.");
static_assert(kMessages[kOnlyKnown0].id == "Two known values needed: only Volts is known.");
static_assert(kMessages[kHasNoNumber0].id == "Volts has no number.");
static_assert(kMessages[kUnknown].id == "unknown");
static_assert(kMessages.back().id == "%1$s, from before your change");

// The standard power ratings, as the sentences name them.
struct Rating {
    float watts;
    std::u16string_view written;
};
constexpr std::array<Rating, 8> kRatings = {{{0.125f, u"1/8 W"},
                                             {0.25f, u"1/4 W"},
                                             {0.5f, u"1/2 W"},
                                             {1.0f, u"1 W"},
                                             {2.0f, u"2 W"},
                                             {5.0f, u"5 W"},
                                             {10.0f, u"10 W"},
                                             {25.0f, u"25 W"}}};

// A message with some of its placeholders filled: where the text put in has a percent sign, it
// stays one.
std::u16string Escaped(std::u16string_view text) {
    std::u16string out;
    for (const char16_t c : text) {
        out += c;
        if (c == u'%') {
            out += u'%';
        }
    }
    return out;
}

std::size_t IndexOf(Field field) {
    return static_cast<std::size_t>(field);
}

constexpr char16_t kEllipsis = u'\u2026';
constexpr char16_t kReplacement = u'\ufffd';

// Texts quoted back to the user are cut, so that a pasted page cannot fill the status line.
constexpr std::size_t kQuotedLength = 16;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether a character quoted from the user could change the sentence around the quote rather
// than stand in it: controls, which break lines or vanish; format characters, which reorder or
// hide text (the bidi marks, overrides and isolates among them); line and paragraph separators;
// and noncharacters. A lone surrogate is caught before this.
bool RewritesTheSentence(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        return true;
    }
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) {
        return true;
    }
    // Unicode's format characters (category Cf), and the two separators (Zl, Zp).
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range kFormat[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range& r : kFormat) {
        if (c >= r.first && c <= r.last) {
            return true;
        }
    }
    return false;
}

// Appends a text of the user's in quotes' place: cut to its first characters, never inside a
// surrogate pair, with what could rewrite the sentence shown as U+FFFD, and the cut marked with
// an ellipsis. Returns whether it was cut, so that a full stop is not put after the ellipsis.
bool AppendQuoted(std::u16string& out, std::u16string_view text) {
    std::size_t keep = std::min(text.size(), kQuotedLength);
    if (keep < text.size() && IsHighSurrogate(text[keep - 1]) && IsLowSurrogate(text[keep])) {
        --keep;
    }
    for (std::size_t i = 0; i < keep; ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < keep && IsLowSurrogate(text[i + 1])) {
            const char32_t code = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            if (RewritesTheSentence(code)) {
                out += kReplacement;
            } else {
                out += c;
                out += text[i + 1];
            }
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || RewritesTheSentence(c)) {
            out += kReplacement;
        } else {
            out += c;
        }
    }
    if (keep < text.size()) {
        out += kEllipsis;
        return true;
    }
    return false;
}

bool IsSpaceAfterDigit(char16_t c, char16_t previous) {
    return (c == u' ') & (previous >= u'0') & (previous <= u'9');
}

// Writes a value the program wrote at to, after the character before, its number kept with its
// unit: the space after a number is a no-break one, so that a line is never broken between them.
// Each character is decided from the text alone, not from what was written before it, so that
// the copy runs many characters at a time. Returns where it ends.
char16_t* WriteValue(char16_t* to, std::u16string_view text, char16_t before) {
    if (text.empty()) {
        return to;
    }
    to[0] = IsSpaceAfterDigit(text[0], before) ? u'\u00a0' : text[0];
    for (std::size_t i = 1; i < text.size(); ++i) {
        to[i] = IsSpaceAfterDigit(text[i], text[i - 1]) ? u'\u00a0' : text[i];
    }
    return to + text.size();
}

// The same, appended to out.
void AppendValue(std::u16string& out, std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    const std::size_t start = out.size();
    const char16_t before = start > 0 ? out[start - 1] : u'\0';
    out.resize(start + text.size());
    WriteValue(out.data() + start, text, before);
}

std::u16string NoBreakValue(std::u16string_view text) {
    std::u16string out;
    AppendValue(out, text);
    return out;
}

// A text of the user's quoted as AppendQuoted quotes it, and whether it was cut.
struct Quote {
    std::u16string text;
    bool cut = false;
};

Quote Quoted(std::u16string_view text) {
    Quote quote;
    quote.cut = AppendQuoted(quote.text, text);
    return quote;
}

// Appends a sentence that quotes the user: where the quote was cut, a full stop right after it
// goes, so that its ellipsis ends the sentence.
void AppendQuoting(std::u16string& out, std::u16string_view message, const Quote& quote) {
    constexpr std::u16string_view kQuoteAndStop = u"%1$s."sv;
    if (const std::size_t at = message.find(kQuoteAndStop); quote.cut && at != message.npos) {
        std::u16string shortened(message);
        shortened.erase(at + kQuoteAndStop.size() - 1, 1);
        AppendMessage(out, shortened, {quote.text});
        return;
    }
    AppendMessage(out, message, {quote.text});
}

// Appends what a writer of quantity_text.h writes into room for kWrittenRoom and more.
template <class Write>
void AppendWritten(std::u16string& out, std::size_t room, const Write& write) {
    const std::size_t start = out.size();
    out.resize(start + kWrittenRoom + room);
    out.resize(start + write(std::span<char16_t>(out).subspan(start)));
}

bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00a0' || c == u'\u2009' ||
           c == u'\u202f';
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Writes how far a standard value lies from the value, in percent of it with one decimal:
// "+3.3 %", "\u22120.8 %", or the word for exact where that rounds to nothing. Written straight
// into place: digits copied on from a buffer just written would wait for each write to land.
// Returns where it ends; the longest has ten digits, with a sign, a mark and " %".
char16_t* WriteDeviation(char16_t* to, int tenths, char16_t decimalMark,
                         std::u16string_view exact) {
    if (tenths == 0) {
        return std::copy(exact.begin(), exact.end(), to);
    }
    const unsigned magnitude =
        tenths > 0 ? static_cast<unsigned>(tenths) : static_cast<unsigned>(-(tenths + 1)) + 1u;
    *to++ = tenths > 0 ? u'+' : u'\u2212';
    unsigned whole = magnitude / 10;
    std::size_t wholeDigits = 1;
    for (unsigned rest = whole / 10; rest != 0; rest /= 10) {
        ++wholeDigits;
    }
    to += wholeDigits;
    for (std::size_t i = 1; i <= wholeDigits; ++i) {
        to[-static_cast<std::ptrdiff_t>(i)] = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
    }
    *to++ = decimalMark;
    *to++ = static_cast<char16_t>(u'0' + magnitude % 10);
    *to++ = u' ';
    *to++ = u'%';
    return to;
}

// Which of the rating sentences names the rating a power needs: one for each rating, then the
// one above them all.
std::size_t RatingSentenceOf(Decimal watts) {
    std::size_t sentence = kRatings.size();
    const float rating = StandardPowerRating(watts);
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        if (rating == kRatings[i].watts) {
            sentence = i;
        }
    }
    return sentence;
}

// The rule itself, over the fields as bits: bit i for the field kFields[i].
constexpr int DecidingPairOf(unsigned known, unsigned changed) {
    int best = -1;
    int bestChanged = -1;
    for (std::size_t i = 0; i < kRulePairs.size(); ++i) {
        const unsigned pair = (1u << static_cast<unsigned>(kRulePairs[i].first)) |
                              (1u << static_cast<unsigned>(kRulePairs[i].second));
        const int count = std::popcount(changed & pair);
        if ((known & pair) == pair && count > bestChanged) {
            best = static_cast<int>(i);
            bestChanged = count;
        }
    }
    return best;
}

// Every answer of the rule, made once: a press looks its pair up.
constexpr auto kDecidingPairs = [] {
    std::array<std::int8_t, 1u << (2 * kFieldCount)> pairs{};
    for (unsigned known = 0; known < (1u << kFieldCount); ++known) {
        for (unsigned changed = 0; changed < (1u << kFieldCount); ++changed) {
            pairs[known | changed << kFieldCount] =
                static_cast<std::int8_t>(DecidingPairOf(known, changed));
        }
    }
    return pairs;
}();

}  // namespace

std::optional<std::size_t> ChooseDecidingPair(const FieldFlags& known, const FieldFlags& changed) {
    unsigned bits = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        bits |= (unsigned{known[i]} << i) | (unsigned{changed[i]} << (i + kFieldCount));
    }
    const int pair = kDecidingPairs[bits];
    return pair < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(pair));
}

Calculator::Calculator(char16_t decimalMark) : Calculator(decimalMark, kEnglish) {}

Calculator::Calculator(char16_t decimalMark, std::string_view language)
    : m_decimalMark(decimalMark == u',' ? u',' : u'.') {
    const Translation translation(language);
    m_language = translation.Language();
    const auto words = translation.Resolve(kMessages);
    m_words.reserve(words.size());
    for (const std::u16string& word : words) {
        m_words.emplace_back(word);
    }
    // What a press says the same way every time, composed once.
    std::array<std::u16string, kRatings.size() + 1> ratingSentences;  // then above them all
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        ratingSentences[i] = ComposeMessage(Says(kRatedOrLarger), {kRatings[i].written});
    }
    ratingSentences.back() = ComposeMessage(Says(kPowerResistor), {kRatings.back().written});
    for (Field field : kFields) {
        m_labelled[IndexOf(field)] =
            SplitMessage(ComposeMessage(Says(kLabelled), {Escaped(LabelOf(field)), u"%1$s"sv}));
    }
    // A readout's power parts and the status sentence of each are the same on every press.
    for (std::size_t i = 0; i < ratingSentences.size(); ++i) {
        m_ratingParts[i] = u"; "sv;
        m_ratingParts[i] += ratingSentences[i];
        // No parts, no sentence of them.
        if (!ratingSentences[i].empty()) {
            AppendPartsSentence(m_ratingStatus[i], Field::kWatts, ratingSentences[i]);
        }
    }
    m_status = StartStatus();
}

std::u16string Calculator::StartStatus() const {
    const std::array<char16_t, 5> example = {u'1', m_decimalMark, u'5', u' ', u'V'};
    return ComposeMessage(Says(kStart), {std::u16string_view(example.data(), example.size())});
}

std::u16string_view Calculator::LabelOf(Field field) const {
    return Says(kLabel0 + IndexOf(field));
}

void Calculator::AppendLabelled(std::u16string& out, Field field, std::u16string_view what) const {
    m_labelled[IndexOf(field)].AppendTo(out, {what});
}

void Calculator::AppendPartsSentence(std::u16string& out, Field field,
                                     std::u16string_view parts) const {
    out += u' ';
    m_labelled[IndexOf(field)].WriteEach(
        out, parts.size(), [&](char16_t* to, std::size_t arg) -> char16_t* {
            return arg == 0 ? WriteValue(to, parts, to == out.data() ? u'\0' : to[-1]) : nullptr;
        });
    out += u'.';
}

std::u16string Calculator::Labelled(Field field, std::u16string_view what) const {
    std::u16string out;
    AppendLabelled(out, field, what);
    return out;
}

float Calculator::ValueOf(const FieldState& state) const {
    return state.users ? state.reading.value : state.solved;
}

Decimal Calculator::ShownOf(const FieldState& state) const {
    if (!state.users) {
        return state.shown;
    }
    // A short decimal is its own six-digit rounding.
    if (state.reading.digits != 0) {
        return {state.reading.digits, state.reading.exponent};
    }
    return SixDigitsOf(state.reading.value);
}

std::u16string_view Calculator::Text(Field field) const {
    const FieldState& state = StateOf(field);
    return state.users ? std::u16string_view(state.typed) : std::u16string_view(state.written);
}

std::u16string_view Calculator::Readout(Field field) const {
    return ReadoutOf(field).View();
}

std::size_t Calculator::WriteParts(Field field, Decimal shown, std::u16string& out) const {
    if (shown.digits == 0) {
        return kNoRating;
    }
    if (field == Field::kOhms) {
        const std::optional<StandardParts> parts = StandardPartsOf(shown);
        if (!parts) {
            return kNoRating;
        }
        // Each number on its own, so that none goes through memory: a value put together from
        // halves just written one by one would wait for each write.
        const std::uint32_t e24Digits = parts->e24.digits;
        const int e24Exponent = parts->e24.exponent;
        const int e24Tenths = parts->e24Tenths;
        const std::uint32_t e96Digits = parts->e96.digits;
        const int e96Exponent = parts->e96.exponent;
        const int e96Tenths = parts->e96Tenths;
        const std::u16string_view exact = Says(kExact);
        const char16_t mark = m_decimalMark;
        constexpr std::size_t kValueRoom = kWrittenRoom + kUnitOhms.size();
        constexpr std::size_t kDeviationRoom = 24;
        out += u"; "sv;
        // Written straight into their places in the sentence.
        Template(kStandardValues)
            .WriteEach(
                out, std::max({kValueRoom, kDeviationRoom, exact.size()}),
                [=](char16_t* to, std::size_t arg) -> char16_t* {
                    switch (arg) {
                        case 0:
                            return to + WriteDecimal({e24Digits, e24Exponent}, kUnitOhms,
                                                     std::span<char16_t>(to, kValueRoom), mark);
                        case 1:
                            return WriteDeviation(to, e24Tenths, mark, exact);
                        case 2:
                            return to + WriteDecimal({e96Digits, e96Exponent}, kUnitOhms,
                                                     std::span<char16_t>(to, kValueRoom), mark);
                        case 3:
                            return WriteDeviation(to, e96Tenths, mark, exact);
                        default:
                            return nullptr;
                    }
                });
    } else if (field == Field::kWatts) {
        const std::size_t sentence = RatingSentenceOf(shown);
        out += m_ratingParts[sentence];
        return sentence;
    }
    return kNoRating;
}

const Calculator::ReadoutText& Calculator::ReadoutOf(Field field) const {
    const FieldState& state = StateOf(field);
    ReadoutText& readout = state.readout;
    if (readout.made) {
        return readout;
    }
    const std::u16string_view unit = InfoOf(field).unit;
    std::u16string& text = readout.text;
    text.clear();
    readout.stale.clear();
    AppendWritten(text, unit.size(), [&](std::span<char16_t> room) {
        return state.users && state.reading.digits != 0
                   ? WriteDecimal({state.reading.digits, state.reading.exponent}, unit, room,
                                  m_decimalMark)
                   : WriteEngineering(ValueOf(state), unit, room, m_decimalMark);
    });
    if (text.empty()) {
        text = Says(kUnknown);
        readout.valueLength = text.size();
    } else {
        readout.valueLength = text.size();
        WriteParts(field, ShownOf(state), text);
    }
    readout.partsLength = text.size() - readout.valueLength;
    if (IsStale(field)) {
        Template(kFromBefore).AppendTo(readout.stale, {std::u16string_view(text)});
    }
    readout.made = true;
    return readout;
}

bool Calculator::IsResult(Field field) const {
    const FieldState& state = StateOf(field);
    return !state.users && !state.written.empty();
}

bool Calculator::IsStale(Field field) const {
    return IsResult(field) && StateOf(field).stale;
}

void Calculator::Edit(Field field, std::u16string_view text) {
    FieldState& state = StateOf(field);
    state.typed.assign(text);
    state.users = true;
    state.changed = true;
    // Made in place: a reading copied whole just after it was written field by field stalls.
    ::new (static_cast<void*>(&state.reading))
        QuantityReading(ReadQuantity(text, field, m_decimalMark));
    state.readout.made = false;
    // The results on screen were solved from what the user had before this change.
    if (m_freshResults) {
        for (FieldState& other : m_fields) {
            if (!other.users && !other.stale) {
                other.stale = true;
                other.readout.made = false;
            }
        }
        m_freshResults = false;
    }
    if (m_focus == field) {
        m_status = FocusStatus(field);
    }
}

void Calculator::Focus(Field field) {
    m_focus = field;
    if (!Text(field).empty()) {
        m_status = FocusStatus(field);
    }
}

void Calculator::Leave(Field field) {
    if (m_focus == field) {
        m_focus.reset();
    }
}

void Calculator::FocusCommand(Command command) {
    m_focus.reset();
    m_status = Says(command == Command::kCalculate ? kCalculateDoes : kClearDoes);
}

bool Calculator::Escape() {
    const bool anyText = std::any_of(kFields.begin(), kFields.end(),
                                     [this](Field field) { return !Text(field).empty(); });
    if (!anyText) {
        return false;
    }
    Clear();
    m_status = Says(kCleared);
    return true;
}

void Calculator::Clear() {
    for (FieldState& state : m_fields) {
        state = FieldState{};
    }
    m_freshResults = false;
    m_status = StartStatus();
}

void Calculator::Calculate() {
    FieldFlags known{};
    FieldFlags changed{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        known[i] = m_fields[i].users && m_fields[i].reading.value > 0.0f;
        changed[i] = m_fields[i].changed;
        m_fields[i].changed = false;
    }
    const std::optional<std::size_t> decided = ChooseDecidingPair(known, changed);
    if (!decided) {
        m_status = NotSolvedStatus();
        return;
    }
    const FieldPair pair = kRulePairs[*decided];

    // The pair alone goes in, so that a third typed value cannot change the answer.
    CircuitQuantities q{};
    const auto slot = [&q](Field field) -> float& {
        switch (field) {
            case Field::kVolts:
                return q.volts;
            case Field::kAmps:
                return q.amps;
            case Field::kOhms:
                return q.ohms;
            case Field::kWatts:
                break;
        }
        return q.watts;
    };
    slot(pair.first) = StateOf(pair.first).reading.value;
    slot(pair.second) = StateOf(pair.second).reading.value;
    SolveCircuit(q);

    m_status = Says(kSolved0 + *decided);
    // What the reader left of the two values it solved from, said again now that it counts.
    for (Field field : {pair.first, pair.second}) {
        const FieldState& state = StateOf(field);
        const std::u16string_view rest =
            Trimmed(std::u16string_view(state.typed).substr(state.reading.end));
        if (!rest.empty()) {
            const std::u16string value = NoBreakValue(ReadoutOf(field).Value());
            m_status += u' ';
            AppendLabelled(m_status, field,
                           ComposeMessage(Says(kIgnoring), {value, Quoted(rest).text}));
            m_status += u'.';
        }
    }
    std::size_t wattsRating = kNoRating;  // the sentence of the power's rating, when solved
    for (Field field : kFields) {
        if (field == pair.first || field == pair.second) {
            continue;
        }
        FieldState& state = StateOf(field);
        // A field the user emptied held nothing to lose.
        if (state.users && state.reading.kind != ReadingKind::kEmpty) {
            m_status += u' ';
            AppendQuoting(m_status, Says(kReplaced0 + IndexOf(field)), Quoted(state.typed));
        }
        state.solved = slot(field);
        ReadoutText& r = state.readout;
        r.stale.clear();
        const std::u16string_view unit = InfoOf(field).unit;
        // Written in place; both strings keep their room from press to press.
        r.text.resize(kWrittenRoom + unit.size());
        state.written.resize(kWrittenRoom + unit.size());
        const WrittenResult written =
            WriteResult(state.solved, unit, state.written, r.text, m_decimalMark);
        r.text.resize(written.readoutLength);
        state.written.resize(written.textLength);
        state.shown = written.shown;
        state.users = false;
        state.stale = false;
        state.typed.clear();
        state.reading = QuantityReading{0.0f, ReadingKind::kEmpty, 0};
        r.valueLength = r.text.size();
        const std::size_t rating = WriteParts(field, state.shown, r.text);
        if (field == Field::kWatts) {
            wattsRating = rating;
        }
        r.partsLength = r.text.size() - r.valueLength;
        r.made = true;
        m_freshResults = true;
    }
    // The parts to buy for what was solved, a sentence each.
    if (const FieldState& ohms = StateOf(Field::kOhms); IsResult(Field::kOhms)) {
        if (const std::u16string_view parts = ohms.readout.Parts(); !parts.empty()) {
            AppendPartsSentence(m_status, Field::kOhms, parts);
        }
    }
    if (wattsRating != kNoRating && IsResult(Field::kWatts)) {
        m_status += m_ratingStatus[wattsRating];
    }
}

std::u16string Calculator::FieldStatus(Field field) const {
    const FieldInfo& info = InfoOf(field);
    const FieldState& state = StateOf(field);
    const ReadoutText& readout = ReadoutOf(field);
    std::u16string what;
    switch (state.users ? state.reading.kind : ReadingKind::kKnown) {
        case ReadingKind::kEmpty:
            return Labelled(field, Says(kEmpty));
        case ReadingKind::kNoNumber:
            return Labelled(field, Says(kNoNumber));
        case ReadingKind::kNotPositive:
            what = Says(kNotPositive);
            break;
        case ReadingKind::kBelowFloor: {
            std::u16string least(u"1\u00a0n"sv);
            least += info.unit;
            AppendMessage(what, Says(kBelowFloor), {std::u16string_view(least)});
            break;
        }
        case ReadingKind::kAboveCap: {
            std::array<char16_t, kWrittenRoom + 8> limit;  // read only up to what was written
            const std::u16string largest = NoBreakValue(std::u16string_view(
                limit.data(), WriteEngineering(kLargestQuantity, info.unit, limit, m_decimalMark)));
            AppendMessage(what, Says(kAboveCap), {std::u16string_view(largest)});
            break;
        }
        case ReadingKind::kKnown:
            what = NoBreakValue(readout.Value());
            break;
    }
    const std::u16string_view rest =
        state.users ? Trimmed(std::u16string_view(state.typed).substr(state.reading.end))
                    : std::u16string_view();
    if (!rest.empty()) {
        what = ComposeMessage(Says(kIgnoring), {what, Quoted(rest).text});
    }
    if (const std::u16string_view parts = readout.Parts(); !parts.empty()) {
        what += u"; "sv;
        AppendValue(what, parts);
    }
    return Labelled(field, what);
}

std::u16string Calculator::FocusStatus(Field field) const {
    std::u16string status = FieldStatus(field);
    // The stale results, as bits in kFields order.
    unsigned stale = 0;
    for (Field f : kFields) {
        if (IsStale(f)) {
            stale |= 1u << IndexOf(f);
        }
    }
    if (stale == 0) {
        return status;
    }
    // A Calculate writes two fields, so no more than two can be stale.
    std::size_t word = kUpdateResults;
    if (std::popcount(stale) == 1) {
        word = kUpdate0 + static_cast<std::size_t>(std::countr_zero(stale));
    } else if (std::popcount(stale) == 2) {
        // Pairs in order: 0011 0101 1001 0110 1010 1100.
        constexpr std::array<unsigned, 6> kPairs = {0x3, 0x5, 0x9, 0x6, 0xA, 0xC};
        word = kUpdate0 + kFieldCount +
               static_cast<std::size_t>(std::find(kPairs.begin(), kPairs.end(), stale) -
                                        kPairs.begin());
    }
    status += u". "sv;
    status += Says(word);
    return status;
}

std::u16string Calculator::NotSolvedStatus() const {
    std::optional<Field> onlyKnown;
    for (Field field : kFields) {
        const FieldState& state = StateOf(field);
        if (state.users && state.reading.value > 0.0f) {
            onlyKnown = field;
        }
    }
    std::u16string status = Says(onlyKnown ? kOnlyKnown0 + IndexOf(*onlyKnown) : kNoneKnown);
    // Why each value the user typed does not count; an empty field needs no explaining.
    for (Field field : kFields) {
        const FieldState& state = StateOf(field);
        if (!state.users || state.reading.value > 0.0f ||
            state.reading.kind == ReadingKind::kEmpty) {
            continue;
        }
        status += u' ';
        if (state.reading.kind == ReadingKind::kNoNumber) {
            status += Says(kHasNoNumber0 + IndexOf(field));
        } else {
            status += FieldStatus(field);
            if (status.back() != kEllipsis) {
                status += u'.';
            }
        }
    }
    return status;
}
