// Everything the calculator model says, in one language and with the user's decimal mark: each
// sentence whole, so that a language can order its words as it needs, resolved once when the
// model is made and split at its placeholders, so that a press fills them without reading them
// again. What follows a field's name is one message a field, held in kFields order, so that each
// language can make it agree with the name; a sentence that names two fields is held with the two
// it names. Punctuation that languages write differently is a message too.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "decimal_mark.h"
#include "deviation_texts.h"
#include "fields.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"
#include "standard_value_texts.h"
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

using FieldWords = std::array<SplitMessage, kFieldCount>;

class ModelWords {
public:
    ModelWords(const Translation& translation, DecimalMark mark);

    DecimalMark mark;
    StandardValueTexts standardValues;  // the values of E24 and E96 as the parts name them
    // How far a part lies from the value, in the language's percentages and its word for exact;
    // made once the words for them are.
    DeviationTexts deviations;
    FieldWords labels;           // the fields' names
    SplitMessage quote;          // a text of the user's in the language's quotation marks
    SplitMessage start;          // at start and after Clear, with four examples
    SplitMessage calculateDoes;  // while a button has the focus
    SplitMessage clearDoes;
    SplitMessage cleared;                 // after Escape
    SplitMessage putBackClear;            // after Undo put back what Clear emptied
    SplitMessage putBackEscape;           // the same after Escape
    std::array<PairWords, 6> solvedFrom;  // which two values a Calculate solved from
    FieldWords labelled;                  // "Label: %1$s" for each field
    SplitMessage ignoring;                // what the reader left after a value
    // What a field holds, after its name, when it holds no value the solver can use.
    FieldWords empty;
    FieldWords noNumber;
    SplitMessage notPositive;
    // A magnitude past single precision's range: above the largest float, below the normal ones.
    FieldWords aboveRange;
    FieldWords belowRange;
    // A text whose quantity is another field's, by that field (the field's own is empty), a plain
    // number, or of a dimension no field has; and a sum or a parallel of unlike quantities.
    std::array<FieldWords, kFieldCount> isQuantity;
    FieldWords isPlainNumber;
    FieldWords isIn;
    FieldWords addsUnlikeUnits;
    // After the value a field read: a plain factor the reader took in a unit.
    FieldWords readingAs;
    FieldWords replaced;  // a value of the user's that a Calculate wrote over
    // Which results a change has left behind: one, two, or more.
    FieldWords update;
    std::array<PairWords, 6> updateBoth;
    SplitMessage updateResults;
    // Why a Calculate solved nothing.
    SplitMessage noneKnown;
    FieldWords onlyKnown;
    FieldWords hasNoNumber;
    // Why a Calculate wrote nothing from a pair of known values: the solve would leave single
    // precision's range.
    std::array<PairWords, 6> tooFarApart;
    // The readouts and the parts to buy.
    FieldWords unknown;
    SplitMessage partsSeparator;
    SplitMessage standardResistor;
    SplitMessage listSeparator;
    SplitMessage percent;
    SplitMessage exact;
    SplitMessage ratedOrLarger;
    SplitMessage powerResistor;
    SplitMessage stale;

    // What a press says the same way every time, composed once: for each power rating of
    // kPowerRatings, then above them all, the parts as a readout ends with them (after the
    // separator) and the line the panel of parts to buy shows of them; and the status at start.
    std::array<std::u16string, kPowerRatings.size() + 1> ratingParts;
    std::array<std::u16string, kPowerRatings.size() + 1> ratingPanel;
    std::u16string startStatus;
    // The standard resistors of both series as a readout names them, composed once from the
    // messages for one resistor and the list: %1$s and %3$s the E24 and E96 resistances, %2$s and
    // %4$s how far each lies; with the series' names, and the percentages' numbers, kept with
    // what follows them.
    SplitMessage standardParts;

    const SplitMessage& SolvedFrom(Field a, Field b) const { return Naming(solvedFrom, a, b); }
    const SplitMessage& UpdateBoth(Field a, Field b) const { return Naming(updateBoth, a, b); }
    const SplitMessage& TooFarApart(Field a, Field b) const { return Naming(tooFarApart, a, b); }
    // "Label: what", as the language writes it.
    void AppendLabelled(std::u16string& out, Field field, std::u16string_view what) const {
        ForField(labelled, field).AppendTo(out, {what});
    }
    // A text of the user's, as QuotedText makes it, in the language's quotation marks.
    void AppendQuote(std::u16string& out, std::u16string_view text) const;
    std::u16string Quote(std::u16string_view text) const;

private:
    static const SplitMessage& Naming(const std::array<PairWords, 6>& sentences, Field a, Field b);
};
