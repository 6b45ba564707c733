// The page's own words, which the dialog has no need of: what the page says of Brevant to search
// engines, and the names that screen readers give the keys a phone's keyboard lacks.
#pragma once

#include <array>

#include "i18n/message.h"

namespace page_texts {

inline constexpr Message kDescription =
    // TRANSLATORS: the web page's description, which search engines and link previews show
    // under its title. Name the four quantities as the fields' labels name them.
    N_("An Ohm's law calculator: type any two of volts, amps, ohms and watts, and it works out "
       "the other two, with the standard parts to buy.");
// TRANSLATORS: what a screen reader calls the row of keys under the fields of the web page on a
// phone: keys for the prefixes k, M, m and µ, the ohm sign, and + − × / and ∥ (parallel to).
inline constexpr Message kKeys = N_("Prefixes, unit and operators");

// A key of the row, and the name a screen reader says for it.
struct Key {
    char16_t text;
    Message name;
};

inline constexpr std::array kKeyNames = {
    // TRANSLATORS: what a screen reader says for the key that types k, the prefix for a thousand.
    Key{u'k', NC_("key", "kilo")},
    // TRANSLATORS: what a screen reader says for the key that types M, the prefix for a million.
    Key{u'M', NC_("key", "mega")},
    // TRANSLATORS: what a screen reader says for the key that types m, the prefix for a
    // thousandth.
    Key{u'm', NC_("key", "milli")},
    // TRANSLATORS: what a screen reader says for the key that types µ, the prefix for a
    // millionth.
    Key{u'\u00b5', NC_("key", "micro")},
    // TRANSLATORS: what a screen reader says for the key that types Ω, the unit of resistance.
    Key{u'\u03a9', NC_("key", "ohm")},
    // TRANSLATORS: what a screen reader says for the key that types +, as in "4k7 + 220".
    Key{u'+', NC_("key", "plus")},
    // TRANSLATORS: what a screen reader says for the key that types −, as in "5 − 2".
    Key{u'\u2212', NC_("key", "minus")},
    // TRANSLATORS: what a screen reader says for the key that types ×, as in "2 × 3".
    Key{u'\u00d7', NC_("key", "times")},
    // TRANSLATORS: what a screen reader says for the key that types /, as in "12 / 2".
    Key{u'/', NC_("key", "divided by")},
    // TRANSLATORS: what a screen reader says for the key that types ∥, which works out two
    // resistors in parallel, as in "1k ∥ 1k".
    Key{u'\u2225', NC_("key", "parallel to")},
};

}  // namespace page_texts
