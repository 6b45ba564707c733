// What the calculator model holds for each of its fields: whose the text is, what it reads as, the
// result a Calculate wrote, and its readout once made.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "decimal.h"
#include "fields.h"
#include "number_reader.h"
#include "quantity_reader.h"
#include "quantity_writer.h"
#include "standard_values.h"

// The readout of a field: its value, then after a separator the parts to buy for resistances and
// powers; for a stale result, all that again and the sentence that marks it. Every number in it
// is kept with its unit by a no-break space. Made when first asked for, in place in room made
// once for the longest readout, so that a press neither makes room nor fills it.
struct ReadoutText {
    // The value and the parts, then for a stale result ". " and the sentence that marks it.
    std::u16string room;
    std::size_t length = 0;       // of the value and the parts
    std::size_t staleLength = 0;  // of the whole stale readout, else 0
    std::size_t valueLength = 0;
    std::size_t partsStart = 0;  // where the parts start after the separator, or 0 for none
    // What to buy for the value as the field shows it, which the panel names too: for a power,
    // where in kPowerRatings its rating is (its size for above them all), and for a resistance its
    // nearest standard parts; none for another field, or a value without parts.
    std::optional<std::size_t> rating;
    std::optional<StandardParts> parts;
    bool made = false;
    std::u16string_view View() const {
        return {room.data(), staleLength != 0 ? staleLength : length};
    }
    std::u16string_view Value() const { return {room.data(), valueLength}; }
    std::u16string_view Parts() const {
        return partsStart == 0 ? std::u16string_view()
                               : std::u16string_view(room.data() + partsStart, length - partsStart);
    }
};

struct FieldState {
    std::u16string typed;           // the user's text, when the field is the user's
    std::u16string written;         // room for a result's text, kept from press to press
    std::size_t writtenLength = 0;  // of the result's text, when the field holds one
    bool users = false;             // typed since the last Clear, and not written over since
    bool changed = false;           // typed since the last Calculate
    bool stale = false;  // a result, with a field of the user's changed since it was written
    QuantityReading reading;
    float solved = 0.0f;  // the value a result was written from
    Decimal shown;        // the six digits a result's text shows
    mutable ReadoutText readout;

    std::u16string_view Text() const {
        return users ? std::u16string_view(typed)
                     : std::u16string_view(written.data(), writtenLength);
    }
    // Whether the field holds a result of the last Calculate rather than the user's text.
    bool IsResult() const { return !users && writtenLength != 0; }
    // Whether it holds a result that a change to the user's fields has since left behind.
    bool IsStale() const { return IsResult() && stale; }
    // Whether it holds a value of the user's that the solver can use.
    bool IsKnown() const { return users && reading.value > 0.0f; }
    float Value() const { return users ? reading.value : solved; }
    // The value as the field shows it, six digits at the most, which the parts are chosen for.
    Decimal Shown() const {
        if (!users) {
            return shown;
        }
        // A short decimal is its own six-digit rounding.
        if (reading.digits != 0) {
            return {reading.digits, reading.exponent};
        }
        return SixDigitsOf(reading.value);
    }
    // The text of the user's that the reader read, without the blanks before it.
    std::u16string_view Read() const {
        return std::u16string_view(typed).substr(reading.start, reading.end - reading.start);
    }
    // What the reader left of the user's text after the value, without the blanks around it;
    // empty for a result.
    std::u16string_view Rest() const {
        if (!users) {
            return {};
        }
        std::u16string_view rest = std::u16string_view(typed).substr(reading.end);
        while (!rest.empty() && IsBlank(rest.front())) {
            rest.remove_prefix(1);
        }
        while (!rest.empty() && IsBlank(rest.back())) {
            rest.remove_suffix(1);
        }
        return rest;
    }
};

using FieldStates = std::array<FieldState, kFieldCount>;
