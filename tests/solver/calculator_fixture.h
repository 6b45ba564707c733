// What the calculator model's tests share: the four fields' texts or readouts at once, and typing
// as the user types.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "solver/calculator.h"
#include "test_text.h"

struct Shown {
    std::u16string volts, amps, ohms, watts;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << Printable(s.volts) << " | " << Printable(s.amps) << " | " << Printable(s.ohms)
        << " | " << Printable(s.watts) << "}";
}

inline Shown Texts(const Calculator& c) {
    return {std::u16string(c.Text(Field::kVolts)), std::u16string(c.Text(Field::kAmps)),
            std::u16string(c.Text(Field::kOhms)), std::u16string(c.Text(Field::kWatts))};
}

inline Shown Readouts(const Calculator& c) {
    return {std::u16string(c.Readout(Field::kVolts)), std::u16string(c.Readout(Field::kAmps)),
            std::u16string(c.Readout(Field::kOhms)), std::u16string(c.Readout(Field::kWatts))};
}

// Types into a field as the user would: the field has the focus while its text changes.
inline void Type(Calculator& c, Field field, std::u16string_view text) {
    c.Focus(field);
    c.Edit(field, text);
    c.Leave(field);
}

// Expected texts with "~" for a no-break space, as NoBreak makes them.
inline Shown NoBreak(const Shown& s) {
    return {NoBreak(s.volts), NoBreak(s.amps), NoBreak(s.ohms), NoBreak(s.watts)};
}
