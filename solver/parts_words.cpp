#include "parts_words.h"

#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

SplitMessage Said(const Translation& translation, const Message& message) {
    return SplitMessage(Utf16FromUtf8(translation.Translate(message)));
}

}  // namespace

// The messages in the order translators meet them in the catalogues.
PartsWords::PartsWords(const Translation& t)
    : colours{{
          // TRANSLATORS: the twelve colours of the resistor colour code (IEC 60062), as your
          // country's electronics textbooks name them on a resistor's bands.
          Said(t, NC_("resistor band", "black")),
          Said(t, NC_("resistor band", "brown")),
          Said(t, NC_("resistor band", "red")),
          Said(t, NC_("resistor band", "orange")),
          Said(t, NC_("resistor band", "yellow")),
          Said(t, NC_("resistor band", "green")),
          Said(t, NC_("resistor band", "blue")),
          Said(t, NC_("resistor band", "violet")),
          Said(t, NC_("resistor band", "grey")),
          Said(t, NC_("resistor band", "white")),
          Said(t, NC_("resistor band", "gold")),
          Said(t, NC_("resistor band", "silver")),
      }},
      // TRANSLATORS: the four colour bands of a resistor in the order they are read: two digits,
      // the multiplier and the tolerance. Each %n$s is a colour, such as "yellow".
      fourBands(Said(t, N_("%1$s, %2$s, %3$s, %4$s"))),
      // TRANSLATORS: the five colour bands of a precision resistor in the order they are read:
      // three digits, the multiplier and the tolerance. Each %n$s is a colour.
      fiveBands(Said(t, N_("%1$s, %2$s, %3$s, %4$s, %5$s"))),
      // TRANSLATORS: a line of the parts to buy: the standard resistor of a series nearest to the
      // resistance. %1$s is the series (E12, E24 or E96), %2$s the resistance ("560 Ω"), %3$s
      // how far it lies from the value ("−6.7 %" or "exact"), %4$s its colour bands.
      nearest(Said(t, N_("%1$s %2$s (%3$s): %4$s"))),
      // TRANSLATORS: the same, where the user set a current: %4$s is the current that resistor
      // draws at the voltage shown ("20.7 mA"), %5$s its colour bands.
      nearestCurrent(Said(t, N_("%1$s %2$s (%3$s, %4$s): %5$s"))),
      // TRANSLATORS: after the line above, where that resistor draws more current than the user
      // set. %1$s is that line, %2$s the series' next resistance up ("91 Ω"), %3$s the current
      // the user set ("20 mA"), %4$s the current the next one draws ("18.7 mA").
      keepsUnder(Said(t, N_("%1$s; %2$s keeps it under %3$s (%4$s)"))),
      // TRANSLATORS: a line of the parts to buy: the two standard resistors of E24 that come
      // nearest to the resistance together. %1$s is the pair in the resistor code, in series
      // ("300 + 300") or in parallel ("3k ∥ 3k3"), %2$s their resistance ("1.57143 kΩ"), %3$s
      // how far it lies from the value ("+0.1 %" or "exact").
      pair(Said(t, N_("E24 pair %1$s = %2$s (%3$s)"))),
      // TRANSLATORS: the same with the power rating both resistors need; %4$s is a rating such
      // as "1/4 W".
      pairEach(Said(t, N_("E24 pair %1$s = %2$s (%3$s), %4$s each"))),
      // TRANSLATORS: the same with the power rating each resistor needs, the first one's %4$s
      // and the second one's %5$s, such as "1/4 W".
      pairBoth(Said(t, N_("E24 pair %1$s = %2$s (%3$s), %4$s and %5$s"))),
      // TRANSLATORS: a power rating above every standard one; %1$s is "25 W".
      above(Said(t, N_("above %1$s"))),
      // TRANSLATORS: the resistance is below 1 Ω or above 10 MΩ; %1$s is the resistance.
      notSold(Said(t, N_("Resistors of the standard series are not sold at %1$s."))),
      // TRANSLATORS: the panel of parts to buy while no resistance or power is known; Ohms and
      // Watts are the fields' names.
      hint(Said(t, N_("Shown once Ohms or Watts is known."))) {
    // The bands' sentences into the lines' places for them, their placeholders after the line's.
    const std::u16string four =
        ComposeMessage(fourBands.Text(), {u"%4$s"sv, u"%5$s"sv, u"%6$s"sv, u"%7$s"sv});
    const std::u16string five =
        ComposeMessage(fiveBands.Text(), {u"%4$s"sv, u"%5$s"sv, u"%6$s"sv, u"%7$s"sv, u"%8$s"sv});
    const std::u16string fourAfterCurrent =
        ComposeMessage(fourBands.Text(), {u"%5$s"sv, u"%6$s"sv, u"%7$s"sv, u"%8$s"sv});
    const std::u16string fiveAfterCurrent =
        ComposeMessage(fiveBands.Text(), {u"%5$s"sv, u"%6$s"sv, u"%7$s"sv, u"%8$s"sv, u"%9$s"sv});
    const std::u16string_view first[] = {u"%1$s"sv, u"%2$s"sv, u"%3$s"sv};
    nearestWithBands = {
        SplitMessage(ComposeMessage(nearest.Text(), {first[0], first[1], first[2], four})),
        SplitMessage(ComposeMessage(nearest.Text(), {first[0], first[1], first[2], five}))};
    nearestCurrentWithBands = {
        SplitMessage(ComposeMessage(nearestCurrent.Text(),
                                    {first[0], first[1], first[2], u"%4$s"sv, fourAfterCurrent})),
        SplitMessage(ComposeMessage(nearestCurrent.Text(),
                                    {first[0], first[1], first[2], u"%4$s"sv, fiveAfterCurrent}))};
}
