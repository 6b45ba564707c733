#include "calculator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <optional>

#include "circuit.h"
#include "readout.h"
#include "status_line.h"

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

Calculator::Calculator(const Translation& translation, DecimalMark mark)
    : m_words(translation, mark), m_language(translation.Language()) {
    m_status = StartStatus(m_words);
}

Calculator::Calculator(char16_t decimalMark, std::string_view language)
    : Calculator(Translation(language), DecimalMark::Reported(decimalMark)) {}

Calculator::Calculator(char16_t decimalMark)
    : Calculator(Translation(), DecimalMark::Reported(decimalMark)) {}

std::u16string_view Calculator::Readout(Field field) const {
    return ReadoutOf(m_words, field, StateOf(field)).View();
}

void Calculator::Edit(Field field, std::u16string_view text) {
    FieldState& state = StateOf(field);
    state.typed.assign(text);
    state.users = true;
    state.changed = true;
    // Made in place: a reading copied whole just after it was written field by field stalls.
    ::new (static_cast<void*>(&state.reading))
        QuantityReading(ReadQuantity(text, field, m_words.mark.Character()));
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
    Clear();
    m_status = m_words.cleared.Text();
    return true;
}

void Calculator::Clear() {
    for (FieldState& state : m_fields) {
        state = FieldState{};
    }
    m_freshResults = false;
    m_status = StartStatus(m_words);
}

void Calculator::Calculate() {
    FieldFlags known{};
    FieldFlags changed{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        known[i] = m_fields[i].IsKnown();
        changed[i] = m_fields[i].changed;
        m_fields[i].changed = false;
    }
    const std::optional<std::size_t> decided = ChooseDecidingPair(known, changed);
    if (!decided) {
        m_status = NotSolvedStatus(m_words, m_fields);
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

    WriteSolvedStatus(m_status, m_words, m_fields, pair.first, pair.second);
    for (Field field : kFields) {
        if (field != pair.first && field != pair.second) {
            WriteSolved(m_words, field, slot(field), StateOf(field));
            m_freshResults = true;
        }
    }
    AppendPartsSentences(m_status, m_words, m_fields);
}
