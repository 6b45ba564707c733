#include "calculator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "circuit.h"
#include "standard_values.h"

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view kUnknown = u"unknown"sv;
// Ends the readout of a result that the user's changes have left behind.
constexpr std::u16string_view kFromBefore = u", from before your change"sv;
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

// Appends a value the program wrote: the space after a number is a no-break one, so that a line
// is never broken between a number and its unit.
void AppendValue(std::u16string& out, std::u16string_view text) {
    const std::size_t start = out.size();
    out += text;
    for (std::size_t i = start + 1; i < out.size(); ++i) {
        if (out[i] == u' ' && out[i - 1] >= u'0' && out[i - 1] <= u'9') {
            out[i] = u'\u00a0';
        }
    }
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

// "Solved from A and B." for each pair, made once: a press writes one of them every time.
const std::u16string& SolvedStatus(std::size_t pair) {
    static const std::array<std::u16string, kRulePairs.size()> kTexts = [] {
        std::array<std::u16string, kRulePairs.size()> texts;
        for (std::size_t i = 0; i < kRulePairs.size(); ++i) {
            texts[i] = u"Solved from "sv;
            texts[i] += InfoOf(kRulePairs[i].first).label;
            texts[i] += u" and "sv;
            texts[i] += InfoOf(kRulePairs[i].second).label;
            texts[i] += u'.';
        }
        return texts;
    }();
    return kTexts[pair];
}

// How far a standard value lies from the value, in percent of it with one decimal: "+3.3 %",
// "\u22120.8 %", or "exact" where that rounds to nothing.
template <class Text>
void AppendDeviation(Text& out, int tenths, char16_t decimalMark) {
    if (tenths == 0) {
        out.Append(u"exact"sv);
        return;
    }
    out.Append(tenths > 0 ? u"+"sv : u"\u2212"sv);
    const unsigned magnitude =
        tenths > 0 ? static_cast<unsigned>(tenths) : static_cast<unsigned>(-(tenths + 1)) + 1u;
    std::array<char16_t, 16> digits;  // filled from the back
    std::size_t first = digits.size();
    digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
    digits[--first] = decimalMark;
    unsigned whole = magnitude / 10;
    do {
        digits[--first] = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    out.Append(std::u16string_view(digits.data() + first, digits.size() - first));
    out.Append(u" %"sv);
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

Calculator::Calculator(char16_t decimalMark)
    : m_status(kStartStatus), m_decimalMark(decimalMark == u',' ? u',' : u'.') {}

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

std::span<char16_t> Calculator::HeldText::RoomFor(std::u16string_view unit) {
    if (m_chars.size() - m_length < kWrittenRoom + unit.size()) {
        return {};
    }
    return std::span(m_chars).subspan(m_length);
}

std::u16string_view Calculator::Readout(Field field) const {
    return ReadoutOf(field).text.View();
}

void Calculator::WriteParts(Field field, Decimal shown, HeldText& out) const {
    if (shown.digits == 0) {
        return;
    }
    if (field == Field::kOhms && IsInStandardRange(shown)) {
        for (int series : {24, 96}) {
            const StandardValue standard = NearestStandard(shown, series);
            out.Append(series == 24 ? u"; E24 "sv : u", E96 "sv);
            if (const std::span<char16_t> room = out.RoomFor(kUnitOhms); !room.empty()) {
                out.Advance(WriteDecimal({standard.digits, standard.exponent}, kUnitOhms, room,
                                         m_decimalMark));
            }
            out.Append(u" ("sv);
            AppendDeviation(out, DeviationInTenthsOfPercent(shown, standard), m_decimalMark);
            out.Append(u")"sv);
        }
    } else if (field == Field::kWatts) {
        switch (static_cast<int>(StandardPowerRating(shown) * 8)) {
            case 1:
                out.Append(u"; a 1/8 W resistor or larger"sv);
                break;
            case 2:
                out.Append(u"; a 1/4 W resistor or larger"sv);
                break;
            case 4:
                out.Append(u"; a 1/2 W resistor or larger"sv);
                break;
            case 8:
                out.Append(u"; a 1 W resistor or larger"sv);
                break;
            case 16:
                out.Append(u"; a 2 W resistor or larger"sv);
                break;
            case 40:
                out.Append(u"; a 5 W resistor or larger"sv);
                break;
            case 80:
                out.Append(u"; a 10 W resistor or larger"sv);
                break;
            case 200:
                out.Append(u"; a 25 W resistor or larger"sv);
                break;
            default:
                out.Append(u"; a power resistor rated above 25 W"sv);
                break;
        }
    }
}

const Calculator::ReadoutText& Calculator::ReadoutOf(Field field) const {
    const FieldState& state = StateOf(field);
    ReadoutText& readout = state.readout;
    if (readout.made) {
        return readout;
    }
    const std::u16string_view unit = InfoOf(field).unit;
    HeldText& text = readout.text;
    text.Clear();
    const std::span<char16_t> room = text.RoomFor(unit);
    text.Advance(state.users && state.reading.digits != 0
                     ? WriteDecimal({state.reading.digits, state.reading.exponent}, unit, room,
                                    m_decimalMark)
                     : WriteEngineering(ValueOf(state), unit, room, m_decimalMark));
    if (text.size() == 0) {
        text.Append(kUnknown);
        readout.valueLength = text.size();
    } else {
        readout.valueLength = text.size();
        WriteParts(field, ShownOf(state), text);
    }
    readout.partsLength = text.size() - readout.valueLength;
    if (IsStale(field)) {
        text.Append(kFromBefore);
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
    state.reading = ReadQuantity(text, field, m_decimalMark);
    state.readout.made = false;
    // The results on screen were solved from what the user had before this change.
    for (FieldState& other : m_fields) {
        if (!other.users && !other.stale) {
            other.stale = true;
            other.readout.made = false;
        }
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
    m_status = command == Command::kCalculate ? u"Calculate solves from two of your values."
                                              : u"Clear empties the four fields.";
}

bool Calculator::Escape() {
    const bool anyText = std::any_of(kFields.begin(), kFields.end(),
                                     [this](Field field) { return !Text(field).empty(); });
    if (!anyText) {
        return false;
    }
    Clear();
    m_status = u"Cleared. Escape again closes Brevant."sv;
    return true;
}

void Calculator::Clear() {
    for (FieldState& state : m_fields) {
        state = FieldState{};
    }
    m_status = kStartStatus;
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

    m_status = SolvedStatus(*decided);
    // What the reader left of the two values it solved from, said again now that it counts.
    for (Field field : {pair.first, pair.second}) {
        const FieldState& state = StateOf(field);
        const std::u16string_view rest =
            Trimmed(std::u16string_view(state.typed).substr(state.reading.end));
        if (!rest.empty()) {
            m_status += u' ';
            m_status += InfoOf(field).label;
            m_status += u": "sv;
            AppendValue(m_status, ReadoutOf(field).Value());
            m_status += u", ignoring \""sv;
            AppendQuoted(m_status, rest);
            m_status += u"\"."sv;
        }
    }
    for (Field field : kFields) {
        if (field == pair.first || field == pair.second) {
            continue;
        }
        FieldState& state = StateOf(field);
        // A field the user emptied held nothing to lose.
        if (state.users && state.reading.kind != ReadingKind::kEmpty) {
            m_status += u" Replaced your "sv;
            m_status += InfoOf(field).label;
            m_status += u' ';
            if (!AppendQuoted(m_status, state.typed)) {
                m_status += u'.';
            }
        }
        state.solved = slot(field);
        std::array<char16_t, kWrittenRoom + 8> text;  // read only up to what was written
        ReadoutText& r = state.readout;
        r.text.Clear();
        const std::u16string_view unit = InfoOf(field).unit;
        const WrittenResult written =
            WriteResult(state.solved, unit, text, r.text.RoomFor(unit), m_decimalMark);
        state.written.assign(text.data(), written.textLength);
        state.shown = written.shown;
        state.users = false;
        state.stale = false;
        state.typed.clear();
        state.reading = QuantityReading{0.0f, ReadingKind::kEmpty, 0};
        r.text.Advance(written.readoutLength);
        r.valueLength = r.text.size();
        WriteParts(field, state.shown, r.text);
        r.partsLength = r.text.size() - r.valueLength;
        r.made = true;
    }
    // The parts to buy for what was solved, a sentence each.
    for (Field field : {Field::kOhms, Field::kWatts}) {
        if (const std::u16string_view parts = StateOf(field).readout.Parts();
            IsResult(field) && !parts.empty()) {
            m_status += u' ';
            m_status += InfoOf(field).label;
            m_status += u": "sv;
            AppendValue(m_status, parts);
            m_status += u'.';
        }
    }
}

std::u16string Calculator::FieldStatus(Field field) const {
    const FieldInfo& info = InfoOf(field);
    const FieldState& state = StateOf(field);
    const ReadoutText& readout = ReadoutOf(field);
    std::u16string status(info.label);
    status += u": "sv;
    switch (state.users ? state.reading.kind : ReadingKind::kKnown) {
        case ReadingKind::kEmpty:
            return status + u"empty";
        case ReadingKind::kNoNumber:
            return status + u"no number";
        case ReadingKind::kNotPositive:
            status += u"only values above zero count"sv;
            break;
        case ReadingKind::kBelowFloor:
            status += u"below 1\u00a0n"sv;
            status += info.unit;
            status += u", read as 0"sv;
            break;
        case ReadingKind::kAboveCap: {
            status += u"above the limit of "sv;
            std::array<char16_t, kWrittenRoom + 8> limit;  // read only up to what was written
            AppendValue(status, std::u16string_view(limit.data(),
                                                    WriteEngineering(kLargestQuantity, info.unit,
                                                                     limit, m_decimalMark)));
            break;
        }
        case ReadingKind::kKnown:
            AppendValue(status, readout.Value());
            break;
    }
    const std::u16string_view rest =
        state.users ? Trimmed(std::u16string_view(state.typed).substr(state.reading.end))
                    : std::u16string_view();
    if (!rest.empty()) {
        status += u", ignoring \""sv;
        AppendQuoted(status, rest);
        status += u'"';
    }
    if (const std::u16string_view parts = readout.Parts(); !parts.empty()) {
        status += u"; "sv;
        AppendValue(status, parts);
    }
    return status;
}

std::u16string Calculator::FocusStatus(Field field) const {
    std::u16string status = FieldStatus(field);
    std::array<Field, kFieldCount> stale{};
    std::size_t count = 0;
    for (Field f : kFields) {
        if (IsStale(f)) {
            stale[count++] = f;
        }
    }
    if (count == 0) {
        return status;
    }
    status += u". Press Calculate to update "sv;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            status += i + 1 == count ? u" and " : u", ";
        }
        status += InfoOf(stale[i]).label;
    }
    status += u'.';
    return status;
}

std::u16string Calculator::NotSolvedStatus() const {
    std::u16string status(u"Two known values needed: "sv);
    std::optional<Field> onlyKnown;
    for (Field field : kFields) {
        const FieldState& state = StateOf(field);
        if (state.users && state.reading.value > 0.0f) {
            onlyKnown = field;
        }
    }
    if (onlyKnown) {
        status += u"only "sv;
        status += InfoOf(*onlyKnown).label;
        status += u" is known."sv;
    } else {
        status += u"none is known yet."sv;
    }
    // Why each value the user typed does not count; an empty field needs no explaining.
    for (Field field : kFields) {
        const FieldState& state = StateOf(field);
        if (!state.users || state.reading.value > 0.0f ||
            state.reading.kind == ReadingKind::kEmpty) {
            continue;
        }
        status += u' ';
        if (state.reading.kind == ReadingKind::kNoNumber) {
            status += InfoOf(field).label;
            status += u" has no number."sv;
        } else {
            status += FieldStatus(field);
            if (status.back() != kEllipsis) {
                status += u'.';
            }
        }
    }
    return status;
}
