// Everything the calculator model says, in one language and with the user's decimal mark: each
// sentence whole, so that a language can order its words as it needs, resolved once when the
// model is made and split at its placeholders, so that a press fills them without reading them
// again. A sentence that differs by field is one message a field, held in kFields order; one that
// names two fields is held with the two it names.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "decimal_mark.h"
#include "fields.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"
#include "standard_values.h"

// A sentence that names two fields, in either order.
struct PairWords {
    Field first;
    Field second;
    SplitMessage words;
    bool Names(Field a, Field b) const {
        return (first == a && second == b) || (first == b && second == a);
    }
};

class ModelWords {
public:
    ModelWords(const Translation& translation, DecimalMark mark);

    DecimalMark mark;
    std::array<SplitMessage, kFieldCount> labels;  // the fields' names
    SplitMessage start;                            // at start and after Clear
    SplitMessage calculateDoes;                    // while a button has the focus
    SplitMessage clearDoes;
    SplitMessage cleared;                            // after Escape
    std::array<PairWords, 6> solvedFrom;             // which two values a Calculate solved from
    std::array<SplitMessage, kFieldCount> labelled;  // "Label: %1$s" for each field
    SplitMessage ignoring;                           // what the reader left after a value
    // What a field holds, when it holds no value the solver can use.
    SplitMessage empty;
    SplitMessage noNumber;
    SplitMessage notPositive;
    // The same, each after the field's label, so that each language can make it agree: a
    // magnitude past single precision's range, above the largest float or below the normal ones;
    // a text whose quantity is another field's, by that field (the field's own is empty), a plain
    // number, or of a dimension no field has; and a sum or a parallel of unlike quantities.
    std::array<SplitMessage, kFieldCount> aboveRange;
    std::array<SplitMessage, kFieldCount> belowRange;
    std::array<std::array<SplitMessage, kFieldCount>, kFieldCount> isQuantity;
    std::array<SplitMessage, kFieldCount> isPlainNumber;
    std::array<SplitMessage, kFieldCount> isIn;
    std::array<SplitMessage, kFieldCount> addsUnlikeUnits;
    // After the value a field read: a plain factor the reader took in a unit.
    std::array<SplitMessage, kFieldCount> readingAs;
    std::array<SplitMessage, kFieldCount> replaced;  // a value of the user's a Calculate wrote over
    // Which results a change has left behind: one, two, or more.
    std::array<SplitMessage, kFieldCount> update;
    std::array<PairWords, 6> updateBoth;
    SplitMessage updateResults;
    // Why a Calculate solved nothing.
    SplitMessage noneKnown;
    std::array<SplitMessage, kFieldCount> onlyKnown;
    std::array<SplitMessage, kFieldCount> hasNoNumber;
    // Why a Calculate wrote nothing from a pair of known values: the solve would leave single
    // precision's range.
    std::array<PairWords, 6> tooFarApart;
    // The readouts and the parts to buy.
    SplitMessage unknown;
    SplitMessage exact;
    SplitMessage standardValues;
    SplitMessage ratedOrLarger;
    SplitMessage powerResistor;
    SplitMessage fromBefore;

    // For each power rating of kPowerRatings, then above them all, what a press says the same way
    // every time, composed once: the parts after "; ", as a readout ends with them, and the
    // sentence the status line says of them.
    std::array<std::u16string, kPowerRatings.size() + 1> ratingParts;
    std::array<std::u16string, kPowerRatings.size() + 1> ratingStatus;

    const SplitMessage& SolvedFrom(Field a, Field b) const { return Naming(solvedFrom, a, b); }
    const SplitMessage& UpdateBoth(Field a, Field b) const { return Naming(updateBoth, a, b); }
    const SplitMessage& TooFarApart(Field a, Field b) const { return Naming(tooFarApart, a, b); }
    // "Label: what", as the language writes it.
    void AppendLabelled(std::u16string& out, Field field, std::u16string_view what) const {
        ForField(labelled, field).AppendTo(out, {what});
    }
    // The same, with a value the program wrote kept with its unit.
    void AppendLabelledValue(std::u16string& out, Field field, std::u16string_view value) const;

private:
    static const SplitMessage& Naming(const std::array<PairWords, 6>& sentences, Field a, Field b);
};
