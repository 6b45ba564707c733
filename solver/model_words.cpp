#include "model_words.h"

#include "no_break.h"
#include "quoting.h"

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

// A message with its placeholders filled by args, each a message itself (placeholders, or text
// with its percent signs written %%): a message again, its own percent signs kept as %%.
std::u16string Refilled(std::u16string_view message,
                        std::initializer_list<std::u16string_view> args) {
    std::u16string doubled;
    for (std::size_t i = 0; i < message.size(); ++i) {
        doubled += message[i];
        if (message[i] == u'%' && i + 1 < message.size() && message[i + 1] == u'%') {
            doubled += u"%%%"sv;
            ++i;
        }
    }
    return ComposeMessage(doubled, args);
}

FieldWords Labels(const Translation& translation) {
    FieldWords labels;
    for (Field field : kFields) {
        ForField(labels, field) = Said(translation, InfoOf(field).label);
    }
    return labels;
}

// "Label: %1$s" for each field, from the message that puts a label before what a field holds.
FieldWords Labelled(const FieldWords& labels, const SplitMessage& labelled) {
    FieldWords out;
    for (Field field : kFields) {
        ForField(out, field) = SplitMessage(
            Refilled(labelled.Text(), {Escaped(ForField(labels, field).Text()), u"%1$s"sv}));
    }
    return out;
}

}  // namespace

// The messages in the order translators meet them in the catalogues. Each message that follows a
// field's name has a context naming the field.
ModelWords::ModelWords(const Translation& t, DecimalMark decimalMark)
    : mark(decimalMark),
      standardValues(decimalMark),
      deviations(decimalMark),
      labels(Labels(t)),
      // TRANSLATORS: a text the user typed, quoted in a sentence in your language's quotation
      // marks (with the spaces your typography puts inside them). %1$s is the text.
      quote(Said(t, N_("\"%1$s\""))),
      // TRANSLATORS: the status line at start. %1$s to %4$s are examples of what to type, each in
      // your quotation marks: 12 (volts, say), 1.5 V with the user's decimal mark, 220
      // milliamperes, and 4.7 kilohms in the resistor code.
      start(Said(t, N_("Type two values, such as %1$s, %2$s, %3$s or %4$s."))),
      // TRANSLATORS: while the Calculate button has the focus; use the button's own word.
      calculateDoes(Said(t, N_("Calculate solves from two of your values."))),
      // TRANSLATORS: while the Clear button has the focus; use the button's own word.
      clearDoes(Said(t, N_("Clear empties the four fields."))),
      // TRANSLATORS: Escape emptied the fields; a second Escape closes the program. Name the key
      // as it is labelled on your keyboards.
      cleared(Said(t, N_("Cleared. Press Esc again to close Brevant."))),
      // TRANSLATORS: Undo (Ctrl+Z) right after Clear put the four fields back as they were. Use
      // the Clear button's own word.
      putBackClear(Said(t, N_("Put back what Clear emptied."))),
      // TRANSLATORS: Undo (Ctrl+Z) right after Esc put the four fields back as they were. Name
      // the key as it is labelled on your keyboards.
      putBackEscape(Said(t, N_("Put back what Esc emptied."))),
      solvedFrom{{
          // TRANSLATORS: after Calculate: the two of the user's values the others were solved
          // from.
          {Field::kVolts, Field::kOhms, Said(t, N_("Solved from Volts and Ohms."))},
          // TRANSLATORS: after Calculate: the two values the others were solved from.
          {Field::kVolts, Field::kAmps, Said(t, N_("Solved from Volts and Amps."))},
          // TRANSLATORS: after Calculate: the two values the others were solved from.
          {Field::kVolts, Field::kWatts, Said(t, N_("Solved from Volts and Watts."))},
          // TRANSLATORS: after Calculate: the two values the others were solved from.
          {Field::kOhms, Field::kAmps, Said(t, N_("Solved from Ohms and Amps."))},
          // TRANSLATORS: after Calculate: the two values the others were solved from.
          {Field::kAmps, Field::kWatts, Said(t, N_("Solved from Amps and Watts."))},
          // TRANSLATORS: after Calculate: the two values the others were solved from.
          {Field::kOhms, Field::kWatts, Said(t, N_("Solved from Ohms and Watts."))},
      }},
      labelled(Labelled(
          labels,
          // TRANSLATORS: %1$s is a field's name (Volts, Amps, Ohms, Watts), %2$s what it holds.
          Said(t, N_("%1$s: %2$s")))),
      // TRANSLATORS: after a field's name: %1$s is the value read from the field, %2$s the text
      // after it that was not read, already in quotation marks.
      ignoring(Said(t, N_("%1$s, ignoring %2$s"))),
      empty{{
          // TRANSLATORS: after "Volts: " in the status line: the field is empty. Each field has
          // its own message, so that the word agrees with that field's name in your language
          // (the four names may differ in gender).
          Said(t, NC_("Volts", "empty")),
          // TRANSLATORS: after "Amps: ": the field is empty. Make it agree with the field's name.
          Said(t, NC_("Amps", "empty")),
          // TRANSLATORS: after "Ohms: ": the field is empty. Make it agree with the field's name.
          Said(t, NC_("Ohms", "empty")),
          // TRANSLATORS: after "Watts: ": the field is empty. Make it agree with the field's
          // name.
          Said(t, NC_("Watts", "empty")),
      }},
      noNumber{{
          // TRANSLATORS: after "Volts: ": the field's text has no number at its start. Each
          // field has its own message, so that it agrees with that field's name in your language.
          Said(t, NC_("Volts", "no number")),
          // TRANSLATORS: after "Amps: ": the text has no number at its start.
          Said(t, NC_("Amps", "no number")),
          // TRANSLATORS: after "Ohms: ": the text has no number at its start.
          Said(t, NC_("Ohms", "no number")),
          // TRANSLATORS: after "Watts: ": the text has no number at its start.
          Said(t, NC_("Watts", "no number")),
      }},
      // TRANSLATORS: after a field's name: it holds zero or a negative value, which the solver
      // cannot use. It has its own noun, so it need not agree with the field's name.
      notPositive(Said(t, N_("only values above zero count"))),
      aboveRange{{
          // TRANSLATORS: after "Volts: ": a value too large for single precision, the program's
          // arithmetic. %1$s is the largest value it holds, "3.40282e+38 V". Each field has its own
          // message, so that it agrees with that field's name in your language (the four names may
          // differ in gender).
          Said(t, NC_("Volts", "above %1$s, too large for single precision")),
          // TRANSLATORS: after "Amps: ": a value too large for single precision. %1$s is the
          // largest. Make it agree with the field's name.
          Said(t, NC_("Amps", "above %1$s, too large for single precision")),
          // TRANSLATORS: after "Ohms: ": a value too large for single precision. %1$s is the
          // largest. Make it agree with the field's name.
          Said(t, NC_("Ohms", "above %1$s, too large for single precision")),
          // TRANSLATORS: after "Watts: ": a value too large for single precision. %1$s is the
          // largest. Make it agree with the field's name.
          Said(t, NC_("Watts", "above %1$s, too large for single precision")),
      }},
      belowRange{{
          // TRANSLATORS: after "Volts: ": a value too small for single precision. %1$s is the
          // smallest value it holds, "1.17549e-38 V". Make it agree with the field's name.
          Said(t, NC_("Volts", "below %1$s, too small for single precision")),
          // TRANSLATORS: after "Amps: ": a value too small for single precision. %1$s is the
          // smallest. Make it agree with the field's name.
          Said(t, NC_("Amps", "below %1$s, too small for single precision")),
          // TRANSLATORS: after "Ohms: ": a value too small for single precision. %1$s is the
          // smallest. Make it agree with the field's name.
          Said(t, NC_("Ohms", "below %1$s, too small for single precision")),
          // TRANSLATORS: after "Watts: ": a value too small for single precision. %1$s is the
          // smallest. Make it agree with the field's name.
          Said(t, NC_("Watts", "below %1$s, too small for single precision")),
      }},
      isQuantity{{
          {{
              {},
              // TRANSLATORS: after "Volts: ": the units the user typed make another quantity than
              // the field's. %1$s is the user's text in quotation marks, cut with an ellipsis when
              // long.
              Said(t, N_("%1$s is a current, not a voltage")),
              // TRANSLATORS: after "Volts: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a resistance, not a voltage")),
              // TRANSLATORS: after "Volts: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a power, not a voltage")),
          }},
          {{
              // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a voltage, not a current")),
              {},
              // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a resistance, not a current")),
              // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a power, not a current")),
          }},
          {{
              // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a voltage, not a resistance")),
              // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a current, not a resistance")),
              {},
              // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a power, not a resistance")),
          }},
          {{
              // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a voltage, not a power")),
              // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a current, not a power")),
              // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks.
              Said(t, N_("%1$s is a resistance, not a power")),
              {},
          }},
      }},
      isPlainNumber{{
          // TRANSLATORS: after "Volts: ": the user's units cancel out, as in 12 V / 6 V. %1$s is
          // the user's text in quotation marks.
          Said(t, N_("%1$s is a plain number, not a voltage")),
          // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks.
          Said(t, N_("%1$s is a plain number, not a current")),
          // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks.
          Said(t, N_("%1$s is a plain number, not a resistance")),
          // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks.
          Said(t, N_("%1$s is a plain number, not a power")),
      }},
      isIn{{
          // TRANSLATORS: after "Volts: ": the user's units make a quantity no field holds. %1$s is
          // the user's text in quotation marks; %2$s its unit in volts and amperes, such as V², 1/A
          // or V/A².
          Said(t, N_("%1$s is in %2$s, not a voltage")),
          // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks, %2$s its unit.
          Said(t, N_("%1$s is in %2$s, not a current")),
          // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks, %2$s its unit.
          Said(t, N_("%1$s is in %2$s, not a resistance")),
          // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks, %2$s its
          // unit.
          Said(t, N_("%1$s is in %2$s, not a power")),
      }},
      addsUnlikeUnits{{
          // TRANSLATORS: after "Volts: ": the user added, subtracted or put in parallel quantities
          // of different units, as in 12 V + 2 A. %1$s is the user's text in quotation marks. Make
          // it agree with the field's name.
          Said(t, NC_("Volts", "%1$s adds unlike units")),
          // TRANSLATORS: after "Amps: ": %1$s is the user's text in quotation marks. Make it agree
          // with the field's name.
          Said(t, NC_("Amps", "%1$s adds unlike units")),
          // TRANSLATORS: after "Ohms: ": %1$s is the user's text in quotation marks. Make it agree
          // with the field's name.
          Said(t, NC_("Ohms", "%1$s adds unlike units")),
          // TRANSLATORS: after "Watts: ": %1$s is the user's text in quotation marks. Make it agree
          // with the field's name.
          Said(t, NC_("Watts", "%1$s adds unlike units")),
      }},
      readingAs{{
          // TRANSLATORS: after "Volts: " and the value read: a number without a unit that the
          // program took in the unit that makes the user's arithmetic fit the field. %1$s is the
          // value read ("600 Ω"), %2$s the user's number in quotation marks ("20m"), %3$s what it
          // was taken as ("20 mA"). Make it agree with the field's name.
          Said(t, NC_("Volts", "%1$s, reading %2$s as %3$s")),
          // TRANSLATORS: after "Amps: ": %1$s is the value read, %2$s the user's number in
          // quotation marks, %3$s what it was taken as.
          Said(t, NC_("Amps", "%1$s, reading %2$s as %3$s")),
          // TRANSLATORS: after "Ohms: ": %1$s is the value read, %2$s the user's number in
          // quotation marks, %3$s what it was taken as.
          Said(t, NC_("Ohms", "%1$s, reading %2$s as %3$s")),
          // TRANSLATORS: after "Watts: ": %1$s is the value read, %2$s the user's number in
          // quotation marks, %3$s what it was taken as.
          Said(t, NC_("Watts", "%1$s, reading %2$s as %3$s")),
      }},
      replaced{{
          // TRANSLATORS: after Calculate, which wrote a result over a value the user typed. %1$s
          // is the user's text in quotation marks, cut with an ellipsis when long.
          Said(t, N_("Volts %1$s was replaced.")),
          // TRANSLATORS: after Calculate, which wrote a result over the user's value. %1$s is
          // the user's text in quotation marks.
          Said(t, N_("Amps %1$s was replaced.")),
          // TRANSLATORS: after Calculate, which wrote a result over the user's value. %1$s is
          // the user's text in quotation marks.
          Said(t, N_("Ohms %1$s was replaced.")),
          // TRANSLATORS: after Calculate, which wrote a result over the user's value. %1$s is
          // the user's text in quotation marks.
          Said(t, N_("Watts %1$s was replaced.")),
      }},
      update{{
          // TRANSLATORS: the user changed a value since the last Calculate, so this result is
          // from before the change.
          Said(t, N_("Press Calculate to update Volts.")),
          // TRANSLATORS: the user changed a value since the last Calculate, so this result is
          // from before the change.
          Said(t, N_("Press Calculate to update Amps.")),
          // TRANSLATORS: the user changed a value since the last Calculate, so this result is
          // from before the change.
          Said(t, N_("Press Calculate to update Ohms.")),
          // TRANSLATORS: the user changed a value since the last Calculate, so this result is
          // from before the change.
          Said(t, N_("Press Calculate to update Watts.")),
      }},
      updateBoth{{
          // TRANSLATORS: the user changed a value since the last Calculate, so these two results
          // are from before the change.
          {Field::kVolts, Field::kAmps, Said(t, N_("Press Calculate to update Volts and Amps."))},
          // TRANSLATORS: these two results are from before the user's change.
          {Field::kVolts, Field::kOhms, Said(t, N_("Press Calculate to update Volts and Ohms."))},
          // TRANSLATORS: these two results are from before the user's change.
          {Field::kVolts, Field::kWatts, Said(t, N_("Press Calculate to update Volts and Watts."))},
          // TRANSLATORS: these two results are from before the user's change.
          {Field::kAmps, Field::kOhms, Said(t, N_("Press Calculate to update Amps and Ohms."))},
          // TRANSLATORS: these two results are from before the user's change.
          {Field::kAmps, Field::kWatts, Said(t, N_("Press Calculate to update Amps and Watts."))},
          // TRANSLATORS: these two results are from before the user's change.
          {Field::kOhms, Field::kWatts, Said(t, N_("Press Calculate to update Ohms and Watts."))},
      }},
      // TRANSLATORS: the results on screen are from before the user's change.
      updateResults(Said(t, N_("Press Calculate to update the results."))),
      // TRANSLATORS: Calculate needs two of the four values, and the user gave none it can use.
      noneKnown(Said(t, N_("Two known values needed: none is known yet."))),
      onlyKnown{{
          // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
          Said(t, N_("Two known values needed: only Volts is known.")),
          // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
          Said(t, N_("Two known values needed: only Amps is known.")),
          // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
          Said(t, N_("Two known values needed: only Ohms is known.")),
          // TRANSLATORS: Calculate needs two of the four values, and the user gave only this one.
          Said(t, N_("Two known values needed: only Watts is known.")),
      }},
      hasNoNumber{{
          // TRANSLATORS: after Calculate: why a value the user typed does not count.
          Said(t, N_("Volts has no number.")),
          // TRANSLATORS: after Calculate: why a value the user typed does not count.
          Said(t, N_("Amps has no number.")),
          // TRANSLATORS: after Calculate: why a value the user typed does not count.
          Said(t, N_("Ohms has no number.")),
          // TRANSLATORS: after Calculate: why a value the user typed does not count.
          Said(t, N_("Watts has no number.")),
      }},
      tooFarApart{{
          // TRANSLATORS: after Calculate, which solved nothing: the two values are so far apart
          // that single precision, the program's arithmetic, cannot hold what it would compute from
          // them.
          {Field::kVolts, Field::kOhms,
           Said(t, N_("Volts and Ohms are too far apart to solve in single precision."))},
          // TRANSLATORS: after Calculate, which solved nothing: the two values are too far apart.
          {Field::kVolts, Field::kAmps,
           Said(t, N_("Volts and Amps are too far apart to solve in single precision."))},
          // TRANSLATORS: after Calculate, which solved nothing: the two values are too far apart.
          {Field::kVolts, Field::kWatts,
           Said(t, N_("Volts and Watts are too far apart to solve in single precision."))},
          // TRANSLATORS: after Calculate, which solved nothing: the two values are too far apart.
          {Field::kOhms, Field::kAmps,
           Said(t, N_("Ohms and Amps are too far apart to solve in single precision."))},
          // TRANSLATORS: after Calculate, which solved nothing: the two values are too far apart.
          {Field::kAmps, Field::kWatts,
           Said(t, N_("Amps and Watts are too far apart to solve in single precision."))},
          // TRANSLATORS: after Calculate, which solved nothing: the two values are too far apart.
          {Field::kOhms, Field::kWatts,
           Said(t, N_("Ohms and Watts are too far apart to solve in single precision."))},
      }},
      unknown{{
          // TRANSLATORS: the readout of the Volts field, which screen readers say after its name,
          // when it holds no value. Each field has its own message, so that the word agrees with
          // that field's name in your language (the four names may differ in gender).
          Said(t, NC_("Volts", "unknown")),
          // TRANSLATORS: the readout of the Amps field when it holds no value. Make it agree
          // with the field's name.
          Said(t, NC_("Amps", "unknown")),
          // TRANSLATORS: the readout of the Ohms field when it holds no value. Make it agree
          // with the field's name.
          Said(t, NC_("Ohms", "unknown")),
          // TRANSLATORS: the readout of the Watts field when it holds no value. Make it agree
          // with the field's name.
          Said(t, NC_("Watts", "unknown")),
      }},
      // TRANSLATORS: between a value and the parts to buy for it: "600 Ω; E24 620 Ω …", "240 mW;
      // a 1/2 W resistor or larger". French puts a narrow no-break space (U+202F) before the
      // semicolon.
      partsSeparator(Said(t, NC_("before the parts", "; "))),
      // TRANSLATORS: a standard resistor near the value: %1$s is its series (E24 or E96), %2$s its
      // resistance, %3$s how far it lies from the value ("+1.1 %" or "exact").
      standardResistor(Said(t, NC_("standard resistor", "%1$s %2$s (%3$s)"))),
      // TRANSLATORS: between the standard resistors of the two series: "E24 620 Ω (+3.3 %), E96
      // 604 Ω (+0.7 %)".
      listSeparator(Said(t, NC_("list", ", "))),
      // TRANSLATORS: how far a standard resistor lies from the value, in percent: %1$s is the
      // number with its sign, "+3.3" or "−0.8"; %% is the percent sign. Put a space before it
      // where your typography does.
      percent(Said(t, N_("%1$s %%"))),
      // TRANSLATORS: a standard resistor that matches the value exactly, in place of the percent.
      exact(Said(t, N_("exact"))),
      // TRANSLATORS: the standard power rating of resistor that takes the power, rated at least
      // twice the power. %1$s is one of "1/8 W", "1/4 W", "1/2 W", "1 W", "2 W", "5 W", "10 W" and
      // "25 W".
      ratedOrLarger(Said(t, N_("a %1$s resistor or larger"))),
      // TRANSLATORS: the power is above every standard rating. %1$s is "25 W".
      powerResistor(Said(t, N_("a power resistor rated above %1$s"))),
      // TRANSLATORS: a sentence of its own at the end of a result's readout: the user has changed
      // a value since the Calculate that wrote it.
      stale(Said(t, N_("This result was calculated before your change."))) {
    for (std::size_t i = 0; i < ratingParts.size(); ++i) {
        // Numbers kept with their units, as every readout writes them.
        const std::u16string sentence = NoBreakValue(
            i < kPowerRatings.size()
                ? ComposeMessage(ratedOrLarger.Text(), {kPowerRatings[i].written})
                : ComposeMessage(powerResistor.Text(), {kPowerRatings.back().written}));
        ratingParts[i] = partsSeparator.Text();
        ratingParts[i] += sentence;
        AppendLabelled(ratingPanel[i], Field::kWatts, sentence);
    }
    // A percentage's number keeps its percent sign.
    std::u16string percentText = percent.Text();
    if (const std::size_t at = percentText.find(u"%1$s "); at != std::u16string::npos) {
        percentText[at + 4] = u'\u00a0';
    }
    percent = SplitMessage(percentText);
    // What the language writes before and after a percentage's number ("", " %").
    std::u16string percentAfter;
    std::size_t number = std::u16string::npos;
    percent.WriteEach(percentAfter, 0, [&](char16_t* to, std::size_t arg) -> char16_t* {
        if (arg != 0) {
            return nullptr;
        }
        number = static_cast<std::size_t>(to - percentAfter.data());
        return to;
    });
    number = std::min(number, percentAfter.size());
    const std::u16string percentBefore = percentAfter.substr(0, number);
    percentAfter.erase(0, number);
    deviations.Make(percentBefore, percentAfter, exact.Text());
    // Both series in one sentence, so that a press fills it at once.
    std::u16string parts = Refilled(standardResistor.Text(), {u"E24"sv, u"%1$s"sv, u"%2$s"sv});
    parts += Escaped(listSeparator.Text());
    parts += Refilled(standardResistor.Text(), {u"E96"sv, u"%3$s"sv, u"%4$s"sv});
    standardParts = SplitMessage(NoBreakValue(parts));
    const std::array<char16_t, 5> oneAndAHalf = {u'1', mark.Character(), u'5', u'\u00a0', u'V'};
    start.AppendTo(startStatus, {Quote(u"12"), Quote({oneAndAHalf.data(), oneAndAHalf.size()}),
                                 Quote(u"220mA"), Quote(u"4k7")});
}

void ModelWords::AppendQuote(std::u16string& out, std::u16string_view text) const {
    quote.AppendTo(out, {QuotedText(text)});
}

std::u16string ModelWords::Quote(std::u16string_view text) const {
    std::u16string out;
    AppendQuote(out, text);
    return out;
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
