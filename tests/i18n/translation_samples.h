// The tests' own catalogue (tests/po), which goes the program's way: marked here, gathered by
// scripts/update-po, translated, checked and compiled by msgfmt, and built in. Its messages
// hold what the program's will: placeholders in another order, a percent sign, a context that
// tells one msgid's two meanings apart, and text beyond ASCII.
#pragma once

#include <array>
#include <span>

#include "i18n/translation.h"

// The sample catalogues, one for each language of tests/po/LINGUAS, as msgfmt writes them by
// default (in the build machine's byte order, with a hash table), and big-endian without one.
std::span<const CompiledCatalog> SampleCatalogs();
std::span<const CompiledCatalog> SampleCatalogsBigEndian();

inline constexpr std::array kSampleMessages = {
    N_("Type two values."),
    // TRANSLATORS: a button that empties the fields.
    NC_("button", "Clear"),
    // TRANSLATORS: said of a field that holds nothing.
    NC_("state", "Clear"),
    // TRANSLATORS: %1$s is a field's name, %2$s the text the user had typed in it.
    NC_("status", "Replaced your %1$s %2$s."),
    // TRANSLATORS: the nearest standard resistor, %1$s its value, %2$s how far it lies from the
    // exact value, in per cent.
    NC_("readout", "E24 %1$s Ω (%2$s %%)"),
};
