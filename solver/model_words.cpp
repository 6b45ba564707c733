#include "model_words.h"

#include "no_break.h"

using namespace std::string_view_literals;

namespace {

SplitMessage Said(const Translation& translation, const Message& message) {
    return SplitMessage(Utf16FromUtf8(translation.Translate(message)));
}

// A message with some of its placeholders filled: where the text put in has a percent sign, it
// stays one.
std::u16string Escaped(std::u16string_view text) {
    std::u16string out;
    for (const char16_t c : text) {
        out += c;
        if (c == u'%') {
            out += u'%';
        }
    }
    return out;
}

std::array<SplitMessage, kFieldCount> Labels(const Translation& translation) {
    std::array<SplitMessage, kFieldCount> labels;
    for (Field field : kFields) {
        ForField(labels, field) = Said(translation, InfoOf(field).label);
    }
    return labels;
}

// "Label: %1$s" for each field, from the message that puts a label before what a field holds.
std::array<SplitMessage, kFieldCount> Labelled(const std::array<SplitMessage, kFieldCount>& labels,
                                               const SplitMessage& labelled) {
    std::array<SplitMessage, kFieldCount> out;
    for (Field field : kFields) {
        ForField(out, field) = SplitMessage(
            ComposeMessage(labelled.Text(), {Escaped(ForField(labels, field).Text()), u"%1$s"sv}));
    }
    return out;
}

}  // namespace

// The messages in the order translators meet them in the catalogues.
ModelWords::ModelWords(const Translation& t, DecimalMark decimalMark)
    : mark(decimalMark),
      labels(Labels(t)),
      // TRANSLATORS: the status line at start. %1$s is "1.5 V" written with the user's decimal
      // mark; the other examples read the same in every language: 12, 220 milliamperes, and 4.7
      // kilohms in the resistor code.
      start(Said(t, N_("Type two values, such as 12, %1$s, 220mA or 4k7."))),
      // TRANSLATORS: while the Calculate button has the focus; use the button's own word.
      calculateDoes(Said(t, N_("Calculate solves from two of your values."))),
      // TRANSLATORS: while the Clear button has the focus; use the button's own word.
      clearDoes(Said(t, N_("Clear empties the four fields."))),
      // TRANSLATORS: Escape emptied the fields; a second Escape closes the program.
      cleared(Said(t, N_("Cleared. Escape again closes Brevant."))),
      solvedFrom{{
          // TRANSLATORS: after Calculate, which two of the user's values the others were solved
          // from.
          {Field::kVolts, Field::kOhms, Said(t, N_("Solved from Volts and Ohms."))},
          {Field::kVolts, Field::kAmps, Said(t, N_("Solved from Volts and Amps."))},
          {Field::kVolts, Field::kWatts, Said(t, N_("Solved from Volts and Watts."))},
          {Field::kOhms, Field::kAmps, Said(t, N_("Solved from Ohms and Amps."))},
          {Field::kAmps, Field::kWatts, Said(t, N_("Solved from Amps and Watts."))},
          {Field::kOhms, Field::kWatts, Said(t, N_("Solved from Ohms and Watts."))},
      }},
      labelled(Labelled(
          labels,
          // TRANSLATORS: %1$s is a field's name (Volts, Amps, Ohms, Watts), %2$s what it holds.
          Said(t, N_("%1$s: %2$s")))),
      // TRANSLATORS: %1$s is what was read from a field, %2$s the text after it that was not.
      ignoring(Said(t, N_("%1$s, ignoring \"%2$s\""))),
      // TRANSLATORS: what a field holds: nothing at all.
      empty(Said(t, N_("empty"))),
      // TRANSLATORS: what a field holds: text with no number at its start.
      noNumber(Said(t, N_("no number"))),
      // TRANSLATORS: what a field holds: zero or a negative value, which the solver cannot use.
      notPositive(Said(t, N_("only values above zero count"))),
      aboveRange{{
          // TRANSLATORS: what a field holds, after its label ("Volts: "; the four labels may
          // differ in gender): a value too large for the program's arithmetic. %1$s is the
          // largest value it can hold, "3.40282e+38 V".
          Said(t, NC_("Volts", "above %1$s, too large for single precision")),
          // TRANSLATORS: the same after "Amps: ": %1$s the limit.
          Said(t, NC_("Amps", "above %1$s, too large for single precision")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the limit.
          Said(t, NC_("Ohms", "above %1$s, too large for single precision")),
          // TRANSLATORS: the same after "Watts: ": %1$s the limit.
          Said(t, NC_("Watts", "above %1$s, too large for single precision")),
      }},
      belowRange{{
          // TRANSLATORS: what a field holds, after its label: a value too small for the program's
          // arithmetic. %1$s is the smallest value it can hold, "1.17549e-38 V".
          Said(t, NC_("Volts", "below %1$s, too small for single precision")),
          // TRANSLATORS: the same after "Amps: ": %1$s the limit.
          Said(t, NC_("Amps", "below %1$s, too small for single precision")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the limit.
          Said(t, NC_("Ohms", "below %1$s, too small for single precision")),
          // TRANSLATORS: the same after "Watts: ": %1$s the limit.
          Said(t, NC_("Watts", "below %1$s, too small for single precision")),
      }},
      isQuantity{{
          {{
              {},
              // TRANSLATORS: what a field holds, after its label ("Volts: "): the user typed
              // another quantity than the field's, as its units say. %1$s is the user's text, cut
              // with an ellipsis when long.
              Said(t, N_("\"%1$s\" is a current, not a voltage")),
              // TRANSLATORS: the same after "Volts: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a resistance, not a voltage")),
              // TRANSLATORS: the same after "Volts: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a power, not a voltage")),
          }},
          {{
              // TRANSLATORS: the same after "Amps: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a voltage, not a current")),
              {},
              // TRANSLATORS: the same after "Amps: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a resistance, not a current")),
              // TRANSLATORS: the same after "Amps: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a power, not a current")),
          }},
          {{
              // TRANSLATORS: the same after "Ohms: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a voltage, not a resistance")),
              // TRANSLATORS: the same after "Ohms: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a current, not a resistance")),
              {},
              // TRANSLATORS: the same after "Ohms: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a power, not a resistance")),
          }},
          {{
              // TRANSLATORS: the same after "Watts: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a voltage, not a power")),
              // TRANSLATORS: the same after "Watts: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a current, not a power")),
              // TRANSLATORS: the same after "Watts: ": %1$s the user's text.
              Said(t, N_("\"%1$s\" is a resistance, not a power")),
              {},
          }},
      }},
      isPlainNumber{{
          // TRANSLATORS: what a field holds, after its label: the user's units cancel out, as in
          // "12 V / 6 V". %1$s is the user's text, cut with an ellipsis when long.
          Said(t, N_("\"%1$s\" is a plain number, not a voltage")),
          // TRANSLATORS: the same after "Amps: ": %1$s the user's text.
          Said(t, N_("\"%1$s\" is a plain number, not a current")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the user's text.
          Said(t, N_("\"%1$s\" is a plain number, not a resistance")),
          // TRANSLATORS: the same after "Watts: ": %1$s the user's text.
          Said(t, N_("\"%1$s\" is a plain number, not a power")),
      }},
      isIn{{
          // TRANSLATORS: what a field holds, after its label: the user's units make a quantity no
          // field holds. %1$s is the user's text, cut with an ellipsis when long; %2$s its unit
          // in volts and amperes, such as "V²", "1/A" or "V/A²".
          Said(t, N_("\"%1$s\" is in %2$s, not a voltage")),
          // TRANSLATORS: the same after "Amps: ": %1$s the user's text, %2$s its unit.
          Said(t, N_("\"%1$s\" is in %2$s, not a current")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the user's text, %2$s its unit.
          Said(t, N_("\"%1$s\" is in %2$s, not a resistance")),
          // TRANSLATORS: the same after "Watts: ": %1$s the user's text, %2$s its unit.
          Said(t, N_("\"%1$s\" is in %2$s, not a power")),
      }},
      addsUnlikeUnits{{
          // TRANSLATORS: what a field holds, after its label: the user added, subtracted or put in
          // parallel quantities of different units, as in "12 V + 2 A". %1$s is the user's text,
          // cut with an ellipsis when long.
          Said(t, NC_("Volts", "\"%1$s\" adds unlike units")),
          // TRANSLATORS: the same after "Amps: ": %1$s the user's text.
          Said(t, NC_("Amps", "\"%1$s\" adds unlike units")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the user's text.
          Said(t, NC_("Ohms", "\"%1$s\" adds unlike units")),
          // TRANSLATORS: the same after "Watts: ": %1$s the user's text.
          Said(t, NC_("Watts", "\"%1$s\" adds unlike units")),
      }},
      readingAs{{
          // TRANSLATORS: after a field's label and the value it read: a number without a unit that
          // the program took in the unit that makes the user's arithmetic fit the field. %1$s is
          // the value read ("600 Ω"), %2$s the user's number as typed ("20m"), %3$s what it was
          // taken as ("20 mA").
          Said(t, NC_("Volts", "%1$s, reading \"%2$s\" as %3$s")),
          // TRANSLATORS: the same after "Amps: ": %1$s the value, %2$s the number, %3$s what it was
          // taken as.
          Said(t, NC_("Amps", "%1$s, reading \"%2$s\" as %3$s")),
          // TRANSLATORS: the same after "Ohms: ": %1$s the value, %2$s the number, %3$s what it was
          // taken as.
          Said(t, NC_("Ohms", "%1$s, reading \"%2$s\" as %3$s")),
          // TRANSLATORS: the same after "Watts: ": %1$s the value, %2$s the number, %3$s what it
          // was taken as.
          Said(t, NC_("Watts", "%1$s, reading \"%2$s\" as %3$s")),
      }},
      replaced{{
          // TRANSLATORS: after Calculate, which wrote a result over the user's value. %1$s is the
          // user's text as typed, cut with an ellipsis when long.
          Said(t, N_("Replaced your Volts %1$s.")),
          Said(t, N_("Replaced your Amps %1$s.")),
          Said(t, N_("Replaced your Ohms %1$s.")),
          Said(t, N_("Replaced your Watts %1$s.")),
      }},
      update{{
          // TRANSLATORS: the user changed a value since the last Calculate, so these results are
          // from before the change.
          Said(t, N_("Press Calculate to update Volts.")),
          Said(t, N_("Press Calculate to update Amps.")),
          Said(t, N_("Press Calculate to update Ohms.")),
          Said(t, N_("Press Calculate to update Watts.")),
      }},
      updateBoth{{
          {Field::kVolts, Field::kAmps, Said(t, N_("Press Calculate to update Volts and Amps."))},
          {Field::kVolts, Field::kOhms, Said(t, N_("Press Calculate to update Volts and Ohms."))},
          {Field::kVolts, Field::kWatts, Said(t, N_("Press Calculate to update Volts and Watts."))},
          {Field::kAmps, Field::kOhms, Said(t, N_("Press Calculate to update Amps and Ohms."))},
          {Field::kAmps, Field::kWatts, Said(t, N_("Press Calculate to update Amps and Watts."))},
          {Field::kOhms, Field::kWatts, Said(t, N_("Press Calculate to update Ohms and Watts."))},
      }},
      updateResults(Said(t, N_("Press Calculate to update the results."))),
      // TRANSLATORS: Calculate needs two of the four values, and the user gave none it can use.
      noneKnown(Said(t, N_("Two known values needed: none is known yet."))),
      onlyKnown{{
          // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
          Said(t, N_("Two known values needed: only Volts is known.")),
          Said(t, N_("Two known values needed: only Amps is known.")),
          Said(t, N_("Two known values needed: only Ohms is known.")),
          Said(t, N_("Two known values needed: only Watts is known.")),
      }},
      hasNoNumber{{
          // TRANSLATORS: why a value the user typed does not count.
          Said(t, N_("Volts has no number.")),
          Said(t, N_("Amps has no number.")),
          Said(t, N_("Ohms has no number.")),
          Said(t, N_("Watts has no number.")),
      }},
      tooFarApart{{
          // TRANSLATORS: after Calculate, which solved nothing: the two values are so far apart
          // that the program's arithmetic, in single precision, cannot hold what it would compute.
          {Field::kVolts, Field::kOhms,
           Said(t, N_("Volts and Ohms are too far apart to solve in single precision."))},
          {Field::kVolts, Field::kAmps,
           Said(t, N_("Volts and Amps are too far apart to solve in single precision."))},
          {Field::kVolts, Field::kWatts,
           Said(t, N_("Volts and Watts are too far apart to solve in single precision."))},
          {Field::kOhms, Field::kAmps,
           Said(t, N_("Ohms and Amps are too far apart to solve in single precision."))},
          {Field::kAmps, Field::kWatts,
           Said(t, N_("Amps and Watts are too far apart to solve in single precision."))},
          {Field::kOhms, Field::kWatts,
           Said(t, N_("Ohms and Watts are too far apart to solve in single precision."))},
      }},
      // TRANSLATORS: the readout of a field that holds no value.
      unknown(Said(t, N_("unknown"))),
      // TRANSLATORS: a standard resistor value that matches the value exactly.
      exact(Said(t, N_("exact"))),
      // TRANSLATORS: the nearest standard resistor values of the E24 and E96 series. %1$s and %3$s
      // are resistances, %2$s and %4$s how far each lies from the value ("+1.1 %" or "exact").
      standardValues(Said(t, N_("E24 %1$s (%2$s), E96 %3$s (%4$s)"))),
      // TRANSLATORS: the standard power rating of resistor that takes the power. %1$s is one of
      // "1/8 W", "1/4 W", "1/2 W", "1 W", "2 W", "5 W", "10 W" and "25 W".
      ratedOrLarger(Said(t, N_("a %1$s resistor or larger"))),
      // TRANSLATORS: the power is above every standard rating. %1$s is "25 W".
      powerResistor(Said(t, N_("a power resistor rated above %1$s"))),
      // TRANSLATORS: the readout of a result that the user's change has left behind; %1$s is the
      // readout.
      fromBefore(Said(t, N_("%1$s, from before your change"))) {
    for (std::size_t i = 0; i < ratingParts.size(); ++i) {
        const std::u16string sentence =
            i < kPowerRatings.size()
                ? ComposeMessage(ratedOrLarger.Text(), {kPowerRatings[i].written})
                : ComposeMessage(powerResistor.Text(), {kPowerRatings.back().written});
        ratingParts[i] = u"; "sv;
        ratingParts[i] += sentence;
        // No parts, no sentence of them.
        if (!sentence.empty()) {
            ratingStatus[i] = u' ';
            AppendLabelledValue(ratingStatus[i], Field::kWatts, sentence);
            ratingStatus[i] += u'.';
        }
    }
}

void ModelWords::AppendLabelledValue(std::u16string& out, Field field,
                                     std::u16string_view value) const {
    ForField(labelled, field)
        .WriteEach(out, value.size(), [&](char16_t* to, std::size_t arg) -> char16_t* {
            return arg == 0 ? WriteValue(to, value, to == out.data() ? u'\0' : to[-1]) : nullptr;
        });
}

const SplitMessage& ModelWords::Naming(const std::array<PairWords, 6>& sentences, Field a,
                                       Field b) {
    for (const PairWords& sentence : sentences) {
        if (sentence.Names(a, b)) {
            return sentence.words;
        }
    }
    // Every pair of two different fields is named; a field with itself is no pair.
    return sentences.front().words;
}
