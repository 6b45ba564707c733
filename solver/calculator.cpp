#include "calculator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "decimal_to_float.h"
#include "readout.h"
#include "status_line.h"

namespace {

// Whether every result, written with its six digits, reads back as a normal float: the smallest
// normal floats write as 1.17549e-38, which is below them. Only values that close to the bottom
// of the range need their digits worked out.
bool ResultsReadBack(const Quantities& q, FieldPair pair) {
    constexpr float kSurelyWrittenAbove = 1.1755e-38f;
    for (const Field field : kFields) {
        if (field != pair.first && field != pair.second && q[field] < kSurelyWrittenAbove &&
            FloatOf(SixDigitsOf(q[field])) < std::numeric_limits<float>::min()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t DecidingPairIndex(const FieldFlags& known, const FieldFlags& changed) {
    std::size_t best = kRules.size();
    int bestChanged = -1;
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const auto [first, second] = kRules[i].pair;
        const int count = int{ForField(changed, first)} + int{ForField(changed, second)};
        if (ForField(known, first) && ForField(known, second) && count > bestChanged) {
            best = i;
            bestChanged = count;
        }
    }
    return best;
}

Calculator::Calculator(const Translation& translation, DecimalMark mark)
    : m_words(translation, mark),
      m_partsWords(translation),
      m_language(translation.Language()),
      m_panel(m_words, m_partsWords) {
    m_status = StartStatus(m_words);
}

Calculator::Calculator(char16_t decimalMark, std::string_view language)
    : Calculator(Translation(language), DecimalMark::Reported(decimalMark)) {}

Calculator::Calculator(char16_t decimalMark)
    : Calculator(Translation(), DecimalMark::Reported(decimalMark)) {}

const PartsPanel& Calculator::Panel() const {
    if (!m_panelMade) {
        m_panel.Write(m_words, m_partsWords, m_fields);
        m_panelMade = true;
    }
    return m_panel;
}

std::u16string_view Calculator::Readout(Field field) const {
    return ReadoutOf(m_words, field, StateOf(field)).View();
}

void Calculator::Edit(Field field, std::u16string_view text) {
    // Typing after a Clear starts anew; what it emptied is gone.
    m_emptied.reset();
    FieldState& state = StateOf(field);
    // Emptied and appended to, in the room it has: assigned, the text went through the string's
    // general replacement, which took twice the instructions.
    state.typed.clear();
    state.typed.append(text);
    state.users = true;
    state.changed = true;
    ReadQuantity(text, field, m_words.mark, state.reading);
    state.readout.made = false;
    m_panelMade = false;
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
        m_status = FocusStatus(m_words, m_fields, field);
    }
}

void Calculator::Focus(Field field) {
    m_focus = field;
    if (!Text(field).empty()) {
        m_status = FocusStatus(m_words, m_fields, field);
    }
}

void Calculator::Leave(Field field) {
    if (m_focus == field) {
        m_focus.reset();
    }
}

void Calculator::FocusCommand(Command command) {
    m_focus.reset();
    m_status = (command == Command::kCalculate ? m_words.calculateDoes : m_words.clearDoes).Text();
}

bool Calculator::Escape() {
    const bool anyText = std::any_of(kFields.begin(), kFields.end(),
                                     [this](Field field) { return !Text(field).empty(); });
    if (!anyText) {
        return false;
    }
    Empty(true);
    m_status = m_words.cleared.Text();
    return true;
}

void Calculator::Clear() {
    Empty(false);
    m_status = StartStatus(m_words);
}

void Calculator::Empty(bool byEscape) {
    // Emptying empty fields loses nothing, and leaves what an earlier Clear emptied to put back.
    if (std::any_of(m_fields.begin(), m_fields.end(),
                    [](const FieldState& state) { return !state.Text().empty(); })) {
        m_emptied = Emptied{m_fields, m_freshResults, byEscape};
    }
    for (FieldState& state : m_fields) {
        state = FieldState{};
    }
    m_freshResults = false;
    m_panelMade = false;
}

bool Calculator::PutBack() {
    if (!m_emptied) {
        return false;
    }
    m_fields = std::move(m_emptied->fields);
    m_freshResults = m_emptied->freshResults;
    m_status = (m_emptied->byEscape ? m_words.putBackEscape : m_words.putBackClear).Text();
    m_emptied.reset();
    m_panelMade = false;
    return true;
}

void Calculator::Calculate() {
    FieldFlags known{};
    FieldFlags changed{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        known[i] = m_fields[i].IsKnown();
        changed[i] = m_fields[i].changed;
        m_fields[i].changed = false;
    }
    const std::size_t decided = DecidingPairIndex(known, changed);
    if (decided == kRules.size()) {
        m_status = NotSolvedStatus(m_words, m_fields);
        return;
    }
    const FieldPair pair = kRules[decided].pair;

    // The pair alone goes in, so that a third typed value cannot change the answer.
    Quantities q;
    q[pair.first] = StateOf(pair.first).reading.value;
    q[pair.second] = StateOf(pair.second).reading.value;
    // A solve that leaves the normal floats on the way, or whose results would not read back as
    // what they show, writes nothing: its numbers would be wrong or not a number at all.
    if (!SolveCircuit(q) || !ResultsReadBack(q, pair)) {
        m_status = m_words.TooFarApart(pair.first, pair.second).Text();
        return;
    }

    WriteSolvedStatus(m_status, m_words, m_fields, pair.first, pair.second);
    for (Field field : kFields) {
        if (field != pair.first && field != pair.second) {
            WriteSolved(m_words, field, q[field], StateOf(field));
            m_freshResults = true;
        }
    }
    m_panelMade = false;
}
