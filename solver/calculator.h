// The calculator behind the dialog's four fields, with no window-system types: whose each text
// is, what it reads as, which pair of typed values decides a Calculate, the results written
// back, each field's readout, the status line and the panel of parts to buy. The dialog only
// moves texts between this model and its controls, and draws the bands the panel names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "circuit.h"
#include "decimal_mark.h"
#include "field_state.h"
#include "fields.h"
#include "i18n/translation.h"
#include "model_words.h"
#include "parts_panel.h"
#include "parts_words.h"

// Per field, in the order of kFields.
using FieldFlags = std::array<bool, kFieldCount>;

// The pair that decides a Calculate, as an index into kRules: among the pairs whose two fields
// are typed and known, the one with the most fields changed since the last Calculate,
// and among equals the first in rule order. So the value just typed wins over older ones, and a
// first Calculate, where every typed value is new, keeps the rules' own order. None when no two
// typed values are known.
// DecidingPairIndex gives kRules.size() for none, and ChooseDecidingPair is made of it where it
// is called: GCC returns an optional index put together in memory a byte and a word at a time
// and read back whole, which waits for both writes, on every press.
std::size_t DecidingPairIndex(const FieldFlags& known, const FieldFlags& changed);
inline std::optional<std::size_t> ChooseDecidingPair(const FieldFlags& known,
                                                     const FieldFlags& changed) {
    const std::size_t i = DecidingPairIndex(known, changed);
    return i < kRules.size() ? std::optional<std::size_t>(i) : std::nullopt;
}

// The text shown at start and after Clear, in English with the point as decimal mark.
inline constexpr std::u16string_view kStartStatus =
    u"Type two values, such as \"12\", \"1.5\u00a0V\", \"220mA\" or \"4k7\".";

// The dialog's two commands, for what the status line says of each while its button has the
// focus.
enum class Command { kCalculate, kClear };

class Calculator {
public:
    // Speaks the translation's language, and writes the user's decimal mark, the one that also
    // starts a fraction where the other mark could group digits. A program makes one translation
    // and hands it to the model and the dialog's words alike; the model keeps its words, not the
    // translation.
    Calculator(const Translation& translation, DecimalMark mark);
    // For tests and the page: the decimal mark as a platform reports it, '.' or ',', and its own
    // translation into a language, a tag such as "de", "de_DE" or "pt-BR": the program's
    // catalogue that serves it best, English where none does.
    Calculator(char16_t decimalMark, std::string_view language);
    // The same in English.
    explicit Calculator(char16_t decimalMark = u'.');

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
    // Called for Undo (Ctrl+Z): right after Clear or Escape emptied the fields, puts them back as
    // they were, their texts, whose each was and their results, says so, and returns true, once.
    // An edit since forgets what they held; then, or with nothing emptied, it returns false and
    // leaves the fields to undo their own typing.
    bool PutBack();
    // Whether PutBack would put something back now.
    bool CanPutBack() const { return m_emptied.has_value(); }

    std::u16string_view Text(Field field) const { return StateOf(field).Text(); }
    // The exact value the field stands for, for people: what its text reads as, or the solved
    // value a result was rounded from; "unknown" when there is none.
    std::u16string_view Readout(Field field) const;
    // What the status line says: what was done, and how the fields were read.
    const std::u16string& Status() const { return m_status; }
    // What to buy for the resistance and the power the fields show, typed or solved: a line a
    // part, or a hint while neither is known.
    std::u16string_view Parts() const { return Panel().Text(); }
    // The same lines, each with the colour bands of the one resistor it names, if any, for the
    // drawing beside it.
    std::span<const PartsLine> PartsLines() const { return Panel().Lines(); }
    // Whether the field holds a result of the last Calculate rather than the user's text.
    bool IsResult(Field field) const { return StateOf(field).IsResult(); }
    // Whether the field holds a result that a change to the user's fields has since left behind.
    bool IsStale(Field field) const { return StateOf(field).IsStale(); }
    DecimalMark Mark() const { return m_words.mark; }
    // The language it speaks, as po/LINGUAS names it, or "en".
    std::string_view Language() const { return m_language; }

private:
    // The panel, written now if the fields have changed since.
    const PartsPanel& Panel() const;
    // Empties every field, keeping what they held for PutBack where any held text.
    void Empty(bool byEscape);

    FieldState& StateOf(Field field) { return ForField(m_fields, field); }
    const FieldState& StateOf(Field field) const { return ForField(m_fields, field); }

    ModelWords m_words;
    PartsWords m_partsWords;
    std::string_view m_language;
    FieldStates m_fields;
    std::optional<Field> m_focus;
    std::u16string m_status;
    // Some result is not yet stale: only then has an edit results to mark.
    bool m_freshResults = false;
    mutable PartsPanel m_panel;
    mutable bool m_panelMade = false;
    // What the last Clear or Escape emptied, until an edit or PutBack.
    struct Emptied {
        FieldStates fields;
        bool freshResults;
        bool byEscape;
    };
    std::optional<Emptied> m_emptied;
};
