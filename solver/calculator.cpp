#include "calculator.h"

#include "circuit.h"

namespace {

constexpr std::u16string_view kUnknown = u"unknown";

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

}  // namespace

std::optional<std::size_t> ChooseDecidingPair(const FieldFlags& known, const FieldFlags& changed) {
    std::optional<std::size_t> best;
    int bestChanged = -1;
    for (std::size_t i = 0; i < kRulePairs.size(); ++i) {
        const auto a = static_cast<std::size_t>(kRulePairs[i].first);
        const auto b = static_cast<std::size_t>(kRulePairs[i].second);
        const int count = int{changed[a]} + int{changed[b]};
        if (known[a] && known[b] && count > bestChanged) {
            best = i;
            bestChanged = count;
        }
    }
    return best;
}

Calculator::Calculator() : m_status(kStartStatus) {}

float Calculator::ValueOf(const FieldState& state) const {
    return state.users ? state.reading.value : state.solved;
}

std::u16string_view Calculator::Text(Field field) const {
    const FieldState& state = StateOf(field);
    return state.users ? std::u16string_view(state.typed) : state.written.View();
}

std::u16string_view Calculator::Readout(Field field) const {
    const FieldState& state = StateOf(field);
    if (!state.readoutMade) {
        ShortText& readout = state.readout;
        readout.length = WriteEngineering(ValueOf(state), InfoOf(field).unit, readout.chars);
        if (readout.length == 0) {
            readout.length = kUnknown.copy(readout.chars.data(), kUnknown.size());
        }
        state.readoutMade = true;
    }
    return state.readout.View();
}

bool Calculator::IsResult(Field field) const {
    const FieldState& state = StateOf(field);
    return !state.users && state.written.length > 0;
}

void Calculator::Edit(Field field, std::u16string_view text) {
    FieldState& state = StateOf(field);
    state.typed.assign(text);
    state.users = true;
    state.changed = true;
    state.reading = ReadQuantity(text);
    state.readoutMade = false;
    if (m_focus == field) {
        m_status = FieldStatus(field);
    }
}

void Calculator::Focus(Field field) {
    m_focus = field;
    if (!Text(field).empty()) {
        m_status = FieldStatus(field);
    }
}

void Calculator::Leave(Field field) {
    if (m_focus == field) {
        m_focus.reset();
    }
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
        state.written.length = WriteQuantity(state.solved, InfoOf(field).unit, state.written.chars);
        state.users = false;
        state.typed.clear();
        state.reading = QuantityReading{0.0f, ReadingKind::kEmpty, 0};
        state.readoutMade = false;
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
            status += Readout(field);
            break;
        case ReadingKind::kKnown:
            status += Readout(field);
            break;
    }
    const std::u16string_view rest =
        Trimmed(std::u16string_view(state.typed).substr(state.reading.end));
    if (!rest.empty() && !IsOwnUnit(field, rest)) {
        status += u", ignoring \"";
        status += Quoted(rest);
        status += u'"';
    }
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
