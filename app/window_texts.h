// The words of the calculator's window and of the program's start-up, marked for translation:
// the dialog template holds them in English, and a back end gives each control its text in the
// user's language through one Translation, so that every back end says the same.
#pragma once

#include "i18n/message.h"

namespace window_texts {

// TRANSLATORS: the line above the four fields.
inline constexpr Message kInstruction = N_("Enter any two known values to solve for the others");
// TRANSLATORS: the label beside the voltage field, and the name the status line gives it.
inline constexpr Message kVoltsLabel = N_("Volts");
// TRANSLATORS: the label beside the current field, and the name the status line gives it.
inline constexpr Message kAmpsLabel = N_("Amps");
// TRANSLATORS: the label beside the resistance field, and the name the status line gives it.
inline constexpr Message kOhmsLabel = N_("Ohms");
// TRANSLATORS: the label beside the power field.
inline constexpr Message kWattsLabel = N_("Watts (power)");
// TRANSLATORS: a button; & marks the letter that, with Alt, presses it. The two buttons need
// different letters.
inline constexpr Message kCalculateButton = NC_("button", "&Calculate");
// TRANSLATORS: a button that empties the four fields; & marks the letter that, with Alt, presses
// it. The two buttons need different letters.
inline constexpr Message kClearButton = NC_("button", "C&lear");
// TRANSLATORS: the heading of the panel under the fields that names the standard resistors and
// the power rating to buy.
inline constexpr Message kPartsLabel = N_("Parts to buy");
// TRANSLATORS: the first credit line; %1$s is the version, such as "1.0".
inline constexpr Message kCreditName = N_("Brevant %1$s · Ohm's law");
// TRANSLATORS: the second credit line: Ohm's law and the power law, in the symbols your
// language's textbooks use for voltage, current, resistance and power (U = R × I, say).
inline constexpr Message kCreditFormulas = N_("V = I × R   P = V × I");
// TRANSLATORS: the third credit line.
inline constexpr Message kCreditAuthors = N_("© 2026 the Brevant authors");
inline constexpr Message kHelp =
    // TRANSLATORS: what "brevant --help" prints. The command, its options --help and --version, and
    // Qt's options -platform and -display stay as they are. Name the buttons and their Alt keys as
    // your translations of the buttons and their marked letters have them.
    N_("Usage: brevant [--help | --version]\n"
       "\n"
       "Brevant, an Ohm's law calculator. Type any two of voltage, current, resistance and power,\n"
       "press Calculate (Enter, or Alt+C), and the other two are filled in beside what you typed.\n"
       "Clear (Alt+L) empties the fields; Escape clears them too, and closes Brevant once they\n"
       "are empty.\n"
       "\n"
       "  -h, --help  show this text and exit\n"
       "  --version   show the version and exit\n"
       "\n"
       "Other arguments are ignored, except the window system's own (Qt's -platform, "
       "-display).\n");
inline constexpr Message kNoDisplay =
    // TRANSLATORS: printed when no window can be shown at all. %1$s is the program's name, %2$s the
    // command line that started it; DISPLAY, WAYLAND_DISPLAY and xvfb-run stay as they are.
    N_("%1$s: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run it on a virtual X "
       "server: xvfb-run %2$s");
inline constexpr Message kNoDesktop =
    // TRANSLATORS: printed on Windows when there is no desktop to show the window on. %1$s is the
    // program's name; Wine and DISPLAY stay as they are.
    N_("%1$s: cannot open a display; Windows has no desktop to show the window on (under Wine, "
       "set DISPLAY)");
// TRANSLATORS: printed when the window system does not start. %1$s is the program's name.
inline constexpr Message kNoWindowSystem = N_("%1$s: cannot start the window system");
// TRANSLATORS: printed when the text of --help or --version cannot be written (a full disk, a
// closed pipe). %1$s is the program's name.
inline constexpr Message kCannotWrite = N_("%1$s: cannot write to the standard output");

}  // namespace window_texts
