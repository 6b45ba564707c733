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
      // TRANSLATORS: what a field holds: a value too small to use. %1$s is the least, "1 nV".
      belowFloor(Said(t, N_("below %1$s, read as 0"))),
      // TRANSLATORS: what a field holds: a value too large to use. %1$s is the largest.
      aboveCap(Said(t, N_("above the limit of %1$s"))),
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
