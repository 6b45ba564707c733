#include "calculator.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "circuit.h"
#include "standard_values.h"

namespace {

constexpr std::u16string_view kUnknown = u"unknown";
// Ends the readout of a result that the user's changes have left behind.
constexpr std::u16string_view kFromBefore = u", from before your change";

// Texts quoted back to the user are cut, so that a pasted page cannot fill the status line.
constexpr std::size_t kQuotedLength = 16;

// Control characters are shown as the replacement character: a line break or a NUL would
// break the status line.
std::u16string Quoted(std::u16string_view text) {
    std::size_t keep = text.size();
    if (keep > kQuotedLength) {
        keep = kQuotedLength;
        // Never split a surrogate pair: half a character shows as a box.
        if (text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF && text[keep] >= 0xDC00 &&
            text[keep] <= 0xDFFF) {
            --keep;
        }
    }
    std::u16string quoted(text.substr(0, keep));
    for (char16_t& c : quoted) {
        if (c < 0x20 || c == 0x7F) {
            c = u'\ufffd';
        }
    }
    if (keep < text.size()) {
        quoted += u'\u2026';
    }
    return quoted;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
           c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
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

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// What a field's own unit may be written as after its number; reading past it misleads no one,
// so the status line does not mention it.
bool IsOwnUnit(Field field, std::u16string_view rest) {
    static constexpr std::u16string_view kVolts[] = {u"v", u"volt", u"volts"};
    static constexpr std::u16string_view kAmps[] = {u"a", u"amp", u"amps", u"ampere", u"amperes"};
    static constexpr std::u16string_view kOhms[] = {u"\u03a9", u"\u2126", u"ohm", u"ohms"};
    static constexpr std::u16string_view kWatts[] = {u"w", u"watt", u"watts"};
    const auto matches = [rest](const auto& names) {
        for (std::u16string_view name : names) {
            if (EqualsIgnoringAsciiCase(rest, name)) {
                return true;
            }
        }
        return false;
    };
    switch (field) {
        case Field::kVolts:
            return matches(kVolts);
        case Field::kAmps:
            return matches(kAmps);
        case Field::kOhms:
            return matches(kOhms);
        case Field::kWatts:
            return matches(kWatts);
    }
    return false;
}

// "Solved from A and B." for each pair, made once: a press writes one of them every time.
const std::u16string& SolvedStatus(std::size_t pair) {
    static const std::array<std::u16string, kRulePairs.size()> kTexts = [] {
        std::array<std::u16string, kRulePairs.size()> texts;
        for (std::size_t i = 0; i < kRulePairs.size(); ++i) {
            texts[i] = u"Solved from ";
            texts[i] += InfoOf(kRulePairs[i].first).label;
            texts[i] += u" and ";
            texts[i] += InfoOf(kRulePairs[i].second).label;
            texts[i] += u'.';
        }
        return texts;
    }();
    return kTexts[pair];
}

// Appends to a text held in place. The readout's room is sized for the longest parts written.
class TextWriter {
public:
    explicit TextWriter(std::span<char16_t> out) : m_out(out) {}
    template <std::size_t N>
    TextWriter& operator<<(const char16_t (&literal)[N]) {
        // A copy of a size known here is a few moves, not a call.
        std::memcpy(m_out.data() + m_length, literal, (N - 1) * sizeof(char16_t));
        m_length += N - 1;
        return *this;
    }
    TextWriter& operator<<(char16_t c) {
        m_out[m_length++] = c;
        return *this;
    }
    std::span<char16_t> Rest() const { return m_out.subspan(m_length); }
    void Advance(std::size_t n) { m_length += n; }
    std::size_t Length() const { return m_length; }

private:
    std::span<char16_t> m_out;
    std::size_t m_length = 0;
};

// How far a standard value lies from the value, in percent of it with one decimal: "+3.3 %",
// "\u22120.8 %", or "exact" where that rounds to nothing.
void WriteDeviation(TextWriter& out, const StandardValue& standard, double value,
                    double percentPerUnit) {
    const double percent = (static_cast<double>(standard.value) - value) * percentPerUnit;
    // The standard value's float is within a millionth of a percent of its decimal, far below
    // the tenth written; so is the value's float within a tenth's half of a tie.
    auto tenths = static_cast<std::uint64_t>(std::fabs(percent) * 10.0 + 0.5);
    if (tenths == 0) {
        out << u"exact";
        return;
    }
    out << (percent > 0 ? u'+' : u'\u2212');
    std::array<char16_t, 24> digits;  // filled from the back
    std::size_t first = digits.size();
    digits[--first] = static_cast<char16_t>(u'0' + tenths % 10);
    digits[--first] = u'.';
    tenths /= 10;
    do {
        digits[--first] = static_cast<char16_t>(u'0' + tenths % 10);
        tenths /= 10;
    } while (tenths != 0);
    for (; first < digits.size(); ++first) {
        out << digits[first];
    }
    out << u" %";
}

// After a resistance, the nearest E24 and E96 values; after a power, the rating to buy. Written
// after "; ", for a value that is known.
std::size_t WriteParts(Field field, float value, std::span<char16_t> out) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        return 0;
    }
    TextWriter writer(out);
    if (field == Field::kOhms) {
        const double percentPerUnit = 100.0 / static_cast<double>(value);
        for (int series : {24, 96}) {
            const StandardValue standard = NearestStandard(value, series);
            if (series == 24) {
                writer << u"; E24 ";
            } else {
                writer << u", E96 ";
            }
            writer.Advance(
                WriteDecimal(standard.digits, standard.exponent, kUnitOhms, writer.Rest()));
            writer << u" (";
            WriteDeviation(writer, standard, value, percentPerUnit);
            writer << u')';
        }
    } else if (field == Field::kWatts) {
        switch (static_cast<int>(StandardPowerRating(value) * 8)) {
            case 1:
                writer << u"; a 1/8 W resistor or larger";
                break;
            case 2:
                writer << u"; a 1/4 W resistor or larger";
                break;
            case 4:
                writer << u"; a 1/2 W resistor or larger";
                break;
            case 8:
                writer << u"; a 1 W resistor or larger";
                break;
            case 16:
                writer << u"; a 2 W resistor or larger";
                break;
            case 40:
                writer << u"; a 5 W resistor or larger";
                break;
            case 80:
                writer << u"; a 10 W resistor or larger";
                break;
            case 200:
                writer << u"; a 25 W resistor or larger";
                break;
            default:
                writer << u"; more than 25 W: a power resistor";
                break;
        }
    }
    return writer.Length();
}

}  // namespace

namespace {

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

std::u16string_view Calculator::Text(Field field) const {
    const FieldState& state = StateOf(field);
    return state.users ? std::u16string_view(state.typed) : state.written.View();
}

std::u16string_view Calculator::Readout(Field field) const {
    return ReadoutOf(field).text.View();
}

const Calculator::ReadoutText& Calculator::ReadoutOf(Field field) const {
    const FieldState& state = StateOf(field);
    ReadoutText& readout = state.readout;
    if (!readout.made) {
        const float value = ValueOf(state);
        std::size_t& length = readout.text.length;
        length = state.users && state.reading.digits != 0
                     ? WriteDecimal(state.reading.digits, state.reading.exponent,
                                    InfoOf(field).unit, readout.text.chars)
                     : WriteEngineering(value, InfoOf(field).unit, readout.text.chars);
        if (length == 0) {
            length = kUnknown.copy(readout.text.chars.data(), kUnknown.size());
        }
        readout.valueLength = length;
        length += WriteParts(field, value, std::span(readout.text.chars).subspan(length));
        if (IsStale(field)) {
            length += kFromBefore.copy(readout.text.chars.data() + length, kFromBefore.size());
        }
        readout.made = true;
    }
    return readout;
}

bool Calculator::IsResult(Field field) const {
    const FieldState& state = StateOf(field);
    return !state.users && state.written.length > 0;
}

bool Calculator::IsStale(Field field) const {
    return IsResult(field) && StateOf(field).stale;
}

void Calculator::Edit(Field field, std::u16string_view text) {
    FieldState& state = StateOf(field);
    state.typed.assign(text);
    state.users = true;
    state.changed = true;
    state.reading = ReadQuantity(text);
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
    bool anyText = false;
    for (Field field : kFields) {
        anyText = anyText || !Text(field).empty();
    }
    if (!anyText) {
        return false;
    }
    Clear();
    m_status = u"Cleared. Escape again closes Brevant.";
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
    for (Field field : kFields) {
        if (field == pair.first || field == pair.second) {
            continue;
        }
        FieldState& state = StateOf(field);
        // A field the user emptied held nothing to lose.
        if (state.users && state.reading.kind != ReadingKind::kEmpty) {
            m_status += u" Replaced your ";
            m_status += InfoOf(field).label;
            m_status += u' ';
            m_status += Quoted(state.typed);
            m_status += u'.';
        }
        state.solved = slot(field);
        ReadoutText& readout = state.readout;
        state.written.length = WriteResult(state.solved, InfoOf(field).unit, state.written.chars,
                                           readout.text.chars, readout.text.length);
        readout.valueLength = readout.text.length;
        readout.text.length += WriteParts(
            field, state.solved, std::span(readout.text.chars).subspan(readout.text.length));
        readout.made = true;
        state.stale = false;
        state.users = false;
        state.typed.clear();
        state.reading = QuantityReading{0.0f, ReadingKind::kEmpty, 0};
    }
    // The parts to buy for what was solved, a sentence each.
    for (Field field : {Field::kOhms, Field::kWatts}) {
        if (const std::u16string_view parts = StateOf(field).readout.Parts();
            IsResult(field) && !parts.empty()) {
            m_status += u' ';
            m_status += InfoOf(field).label;
            m_status += u": ";
            m_status += parts;
            m_status += u'.';
        }
    }
}

std::u16string Calculator::FieldStatus(Field field) const {
    const FieldInfo& info = InfoOf(field);
    const FieldState& state = StateOf(field);
    std::u16string status(info.label);
    status += u": ";
    if (!state.users) {
        status += Readout(field);
        return status;
    }
    const ReadoutText& readout = ReadoutOf(field);
    switch (state.reading.kind) {
        case ReadingKind::kEmpty:
            return status + u"empty";
        case ReadingKind::kNoNumber:
            return status + u"no number";
        case ReadingKind::kNotPositive:
            return status + u"only values above zero count";
        case ReadingKind::kBelowFloor:
            status += u"below 1 n";
            status += info.unit;
            return status + u", read as 0";
        case ReadingKind::kAboveCap:
            status += u"above the limit, read as ";
            status += readout.Value();
            break;
        case ReadingKind::kKnown:
            status += readout.Value();
            break;
    }
    const std::u16string_view rest =
        Trimmed(std::u16string_view(state.typed).substr(state.reading.end));
    if (!rest.empty() && !IsOwnUnit(field, rest)) {
        status += u", ignoring \"";
        status += Quoted(rest);
        status += u'"';
    }
    if (const std::u16string_view parts = readout.Parts(); !parts.empty()) {
        status += u"; ";
        status += parts;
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
    status += u". Press Calculate to update ";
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
    std::u16string status = u"Two known values needed: ";
    std::optional<Field> onlyKnown;
    for (Field field : kFields) {
        const FieldState& state = StateOf(field);
        if (state.users && state.reading.value > 0.0f) {
            onlyKnown = field;
        }
    }
    if (onlyKnown) {
        status += u"only ";
        status += InfoOf(*onlyKnown).label;
        status += u" is known.";
    } else {
        status += u"none is known yet.";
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
            status += u" has no number.";
        } else {
            status += FieldStatus(field);
            status += u'.';
        }
    }
    return status;
}
