// The four quantities as the calculator's fields show them: their order, their labels, the unit
// each is written in and may be typed with, and its dimension. Every part of the program that
// names a field or reads its unit takes it from here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "i18n/message.h"

// The fields from top to bottom, as the dialog lays them out.
enum class Field { kVolts, kAmps, kOhms, kWatts };
inline constexpr std::size_t kFieldCount = 4;

inline constexpr std::array<Field, kFieldCount> kFields = {Field::kVolts, Field::kAmps,
                                                           Field::kOhms, Field::kWatts};

// The unit symbols of the four quantities, as the program writes them.
inline constexpr std::u16string_view kUnitVolts = u"V";
inline constexpr std::u16string_view kUnitAmps = u"A";
inline constexpr std::u16string_view kUnitOhms = u"\u03a9";
inline constexpr std::u16string_view kUnitWatts = u"W";

// What a quantity is measured in, as the exponents of the volt and the ampere: a resistance is
// V/A (1, -1), a power V x A (1, 1), a plain number (0, 0).
struct Dimension {
    int volts = 0;
    int amps = 0;
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

struct FieldInfo {
    Message label;             // as the status line names the field, in English
    std::u16string_view unit;  // as values of the field are written
    Dimension dimension;
    // What may follow a value of this field as its unit, when nothing that could continue a word
    // (a Latin letter) follows: the unit's names in every language the program speaks, whichever
    // it speaks. Compared in any case, by folding the letters of ASCII, Latin-1 and Latin
    // Extended-A; a spelling comes before the shorter ones it starts with, so that "volts" is not
    // taken for "volt" and an "s".
    std::span<const std::u16string_view> spellings;
};

namespace fields_detail {
// English, French, German, Italian, Dutch and Brazilian Portuguese share most of the names;
// Spanish (voltio, amperio, ohmio, vatio) and Polish (wolt, amper, om, wat, each in its common
// forms after a number) have their own.
inline constexpr std::u16string_view kVoltSpellings[] = {
    u"voltios", u"voltio", u"volts", u"volt", u"wolt\u00f3w", u"wolty", u"wolta", u"wolt", u"v"};
inline constexpr std::u16string_view kAmpSpellings[] = {
    u"amperios",    u"amperio",      u"amperes", u"ampere", u"amp\u00e8res",
    u"amp\u00e8re", u"amper\u00f3w", u"ampery",  u"ampera", u"amper",
    u"amps",        u"amp",          u"a"};
// The ohm sign has a code point of its own beside the Greek capital omega.
inline constexpr std::u16string_view kOhmSpellings[] = {u"ohmios",    u"ohmio", u"ohms", u"ohm",
                                                        u"om\u00f3w", u"omy",   u"oma",  u"om",
                                                        u"\u03a9",    u"\u2126"};
inline constexpr std::u16string_view kWattSpellings[] = {
    u"vatios", u"vatio", u"watts", u"watt", u"wat\u00f3w", u"waty", u"wata", u"wat", u"w"};
}  // namespace fields_detail

inline constexpr std::array<FieldInfo, kFieldCount> kFieldInfo = {{
    {N_("Volts"), kUnitVolts, {1, 0}, fields_detail::kVoltSpellings},
    {N_("Amps"), kUnitAmps, {0, 1}, fields_detail::kAmpSpellings},
    {N_("Ohms"), kUnitOhms, {1, -1}, fields_detail::kOhmSpellings},
    // TRANSLATORS: the power field's name in the status line ("Watts: 36 W").
    {N_("Watts"), kUnitWatts, {1, 1}, fields_detail::kWattSpellings},
}};

// The element for field of what is held for each field in kFields order.
template <class T>
constexpr T& ForField(std::array<T, kFieldCount>& each, Field field) {
    return each[static_cast<std::size_t>(field)];
}
template <class T>
constexpr const T& ForField(const std::array<T, kFieldCount>& each, Field field) {
    return each[static_cast<std::size_t>(field)];
}

inline const FieldInfo& InfoOf(Field field) {
    return ForField(kFieldInfo, field);
}
