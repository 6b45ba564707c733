// The calculator behind the dialog's four fields, with no window-system types: whose each text
// is, what it reads as, which pair of typed values decides a Calculate, the results written
// back, each field's readout and the status line. The dialog only moves texts between this
// model and its controls.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"
#include "message_format.h"
#include "quantity_text.h"

// Two fields whose values decide the other two, in the order the solver's rules take them.
struct FieldPair {
    Field first;
    Field second;
};

inline constexpr std::array<FieldPair, 6> kRulePairs = {{
    {Field::kVolts, Field::kOhms},
    {Field::kVolts, Field::kAmps},
    {Field::kVolts, Field::kWatts},
    {Field::kOhms, Field::kAmps},
    {Field::kAmps, Field::kWatts},
    {Field::kOhms, Field::kWatts},
}};

// Per field, in the order of kFields.
using FieldFlags = std::array<bool, kFieldCount>;

// The pair that decides a Calculate, as an index into kRulePairs: among the pairs whose two
// fields are typed and known, the one with the most fields changed since the last Calculate,
// and among equals the first in rule order. So the value just typed wins over older ones, and a
// first Calculate, where every typed value is new, keeps the rules' own order. None when no two
// typed values are known.
std::optional<std::size_t> ChooseDecidingPair(const FieldFlags& known, const FieldFlags& changed);

// The text shown at start and after Clear, in English with the point as decimal mark.
inline constexpr std::u16string_view kStartStatus =
    u"Type two values, such as 12, 1.5 V, 220mA or 4k7.";

// The dialog's two commands, for what the status line says of each while its button has the
// focus.
enum class Command { kCalculate, kClear };

class Calculator {
public:
    // decimalMark is the user's, '.' or ',': the one the model writes, and the one that starts a
    // fraction where the other mark could group digits. It speaks English.
    explicit Calculator(char16_t decimalMark = u'.');
    // The same, speaking a language, a tag such as "de", "de_DE" or "pt-BR": the program's
    // catalogue that serves it best, English where none does. The decimal mark is the user's
    // number setting, whatever the language.
    Calculator(char16_t decimalMark, std::string_view language);

    // Called when the user changed a field's text: typed, pasted, or set by assistive software.
    void Edit(Field field, std::u16string_view text);
    // Called when a field takes the keyboard focus.
    void Focus(Field field);
    // Called when a field loses the keyboard focus.
    void Leave(Field field);
    // Called when a command's button takes the keyboard focus: the status says what it does.
    void FocusCommand(Command command);
    // Solves from the deciding pair and writes the other two fields; with fewer than two known
    // typed values it writes nothing and says what is missing.
    void Calculate();
    // Empties every field and forgets whose each was.
    void Clear();
    // Called for Escape: where any field holds text, clears and says so, and returns true; with
    // all four empty it returns false, and the dialog closes. So one key never loses typing.
    bool Escape();

    std::u16string_view Text(Field field) const;
    // The exact value the field stands for, for people: what its text reads as, or the solved
    // value a result was rounded from; "unknown" when there is none.
    std::u16string_view Readout(Field field) const;
    const std::u16string& Status() const { return m_status; }
    // Whether the field holds a result of the last Calculate rather than the user's text.
    bool IsResult(Field field) const;
    // Whether the field holds a result that a change to the user's fields has since left behind.
    bool IsStale(Field field) const;
    char16_t DecimalMark() const { return m_decimalMark; }
    // The language it speaks, as po/LINGUAS names it, or "en".
    std::string_view Language() const { return m_language; }

private:
    // The readout of a field: its value, then after "; " the parts to buy for resistances and
    // powers; for a stale result, all that again in the sentence that marks it. Made when first
    // asked for, so that a press makes one a field, into strings that keep their room.
    struct ReadoutText {
        std::u16string text;   // the value and the parts
        std::u16string stale;  // the readout of a stale result, else empty
        std::size_t valueLength = 0;
        std::size_t partsLength = 0;  // with the "; " before them
        bool made = false;
        std::u16string_view View() const { return stale.empty() ? text : stale; }
        std::u16string_view Value() const {
            return std::u16string_view(text).substr(0, valueLength);
        }
        std::u16string_view Parts() const {
            return partsLength > 2
                       ? std::u16string_view(text).substr(valueLength + 2, partsLength - 2)
                       : std::u16string_view();
        }
    };

    struct FieldState {
        std::u16string typed;    // the user's text, when the field is the user's
        std::u16string written;  // the result, when it is one
        bool users = false;      // typed since the last Clear, and not written over since
        bool changed = false;    // typed since the last Calculate
        bool stale = false;  // a result, with a field of the user's changed since it was written
        QuantityReading reading{0.0f, ReadingKind::kEmpty, 0};
        float solved = 0.0f;  // the value a result was written from
        Decimal shown;        // the six digits a result's text shows
        mutable ReadoutText readout;
    };

    FieldState& StateOf(Field field) { return m_fields[static_cast<std::size_t>(field)]; }
    const FieldState& StateOf(Field field) const {
        return m_fields[static_cast<std::size_t>(field)];
    }
    float ValueOf(const FieldState& state) const;
    // The value as the field shows it, six digits at the most, which the parts are chosen for.
    Decimal ShownOf(const FieldState& state) const;
    const ReadoutText& ReadoutOf(Field field) const;
    // Appends the parts to buy for the field's value, after "; ", to its readout. Returns which
    // rating sentence it wrote for a power, so that the status need not choose it again, else
    // kNoRating.
    std::size_t WriteParts(Field field, Decimal shown, std::u16string& out) const;
    static constexpr std::size_t kNoRating = static_cast<std::size_t>(-1);
    // One of the model's words or sentences in its language, a message template.
    const std::u16string& Says(std::size_t word) const { return m_words[word].Text(); }
    // The same, split at its placeholders to be filled.
    const SplitMessage& Template(std::size_t word) const { return m_words[word]; }
    std::u16string_view LabelOf(Field field) const;
    // "Label: what", as the language writes it.
    void AppendLabelled(std::u16string& out, Field field, std::u16string_view what) const;
    std::u16string Labelled(Field field, std::u16string_view what) const;
    // " Label: parts." after a press, the parts kept with their numbers.
    void AppendPartsSentence(std::u16string& out, Field field, std::u16string_view parts) const;
    std::u16string StartStatus() const;
    // "Label: " and what the field stands for.
    std::u16string FieldStatus(Field field) const;
    // What the status line says while the field has the focus: its status, and which results
    // a change has left behind.
    std::u16string FocusStatus(Field field) const;
    std::u16string NotSolvedStatus() const;

    std::array<FieldState, kFieldCount> m_fields;
    std::optional<Field> m_focus;
    std::u16string m_status;
    char16_t m_decimalMark;
    std::string_view m_language;
    // Some result is not yet stale: only then has an edit results to mark.
    bool m_freshResults = false;
    std::vector<SplitMessage> m_words;                 // every message, resolved once
    std::array<SplitMessage, kFieldCount> m_labelled;  // "Label: %1$s" for each field
    // For each power rating, then above them all: the parts after "; ", as a readout ends with
    // them, and the sentence the status line says of them.
    std::array<std::u16string, 9> m_ratingParts;
    std::array<std::u16string, 9> m_ratingStatus;
};
