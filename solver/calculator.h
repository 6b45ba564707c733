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

#include "quantity_text.h"

// The fields from top to bottom, as the dialog lays them out.
enum class Field { kVolts, kAmps, kOhms, kWatts };
inline constexpr std::size_t kFieldCount = 4;

inline constexpr std::array<Field, kFieldCount> kFields = {Field::kVolts, Field::kAmps,
                                                           Field::kOhms, Field::kWatts};

struct FieldInfo {
    std::u16string_view label;  // as the status line names the field
    std::u16string_view unit;   // as values of the field are written
};

inline constexpr std::array<FieldInfo, kFieldCount> kFieldInfo = {{
    {u"Volts", kUnitVolts},
    {u"Amps", kUnitAmps},
    {u"Ohms", kUnitOhms},
    {u"Watts", kUnitWatts},
}};

inline const FieldInfo& InfoOf(Field field) {
    return kFieldInfo[static_cast<std::size_t>(field)];
}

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

// The text shown at start and after Clear.
inline constexpr std::u16string_view kStartStatus =
    u"Type two values, such as 12, 1.5 V, 220mA or 4k7.";

// The dialog's two commands, for what the status line says of each while its button has the
// focus.
enum class Command { kCalculate, kClear };

class Calculator {
public:
    // decimalMark is the user's, '.' or ',': the one the model writes, and the one that starts a
    // fraction where the other mark could group digits.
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

private:
    // A result or readout as the model writes it, held in place.
    template <std::size_t N>
    struct ShortText {
        std::array<char16_t, N> chars;  // read only up to length
        std::size_t length = 0;
        std::u16string_view View() const { return {chars.data(), length}; }
    };

    // The value's readout, and for resistances and powers the parts to buy after "; ".
    struct ReadoutText {
        ShortText<kWrittenRoom + 96> text;
        std::size_t valueLength = 0;
        bool made = false;  // made when first asked for, so that a press makes one a field
        std::u16string_view Value() const { return text.View().substr(0, valueLength); }
        std::u16string_view Parts() const {
            return text.length > valueLength ? text.View().substr(valueLength + 2)
                                             : std::u16string_view();
        }
    };

    struct FieldState {
        std::u16string typed;                 // the user's text, when the field is the user's
        ShortText<kWrittenRoom + 8> written;  // the result, when it is one
        bool users = false;    // typed since the last Clear, and not written over since
        bool changed = false;  // typed since the last Calculate
        bool stale = false;    // a result, with a field of the user's changed since it was written
        QuantityReading reading{0.0f, ReadingKind::kEmpty, 0};
        float solved = 0.0f;  // the value a result was written from
        mutable ReadoutText readout;
    };

    FieldState& StateOf(Field field) { return m_fields[static_cast<std::size_t>(field)]; }
    const FieldState& StateOf(Field field) const {
        return m_fields[static_cast<std::size_t>(field)];
    }
    float ValueOf(const FieldState& state) const;
    const ReadoutText& ReadoutOf(Field field) const;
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
};
