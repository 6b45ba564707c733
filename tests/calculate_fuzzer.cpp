// Fuzzes the calculator model: the input is read as UTF-16 code units, cut into the four field
// texts at each U+FFFF, typed into the fields and calculated. A Calculate writes two results or
// none; every result is a number with its field's unit; every readout of a value a field can
// hold reads back as that very value; an unknown value reads "unknown"; and a second Calculate
// changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "solver/calculator.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::u16string, kFieldCount> texts;
    std::array<bool, kFieldCount> typed{};
    std::size_t field = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t unit = 0;
        std::memcpy(&unit, data + i, sizeof unit);
        if (unit == 0xFFFF) {
            field = (field + 1) % kFieldCount;
        } else {
            texts[field] += unit;
            typed[field] = true;
        }
    }
    Calculator c;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (typed[i]) {
            c.Focus(kFields[i]);
            c.Edit(kFields[i], texts[i]);
            Check(!c.Status().empty());
            c.Leave(kFields[i]);
        }
    }
    c.Calculate();

    static const float smallest = ParseQuantity(u"1e-9");
    int results = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field f = kFields[i];
        const std::u16string_view readout = c.Readout(f);
        if (c.IsResult(f)) {
            ++results;
            const std::u16string_view text = c.Text(f);
            const std::u16string_view unit = InfoOf(f).unit;
            Check(text[0] >= u'1' && text[0] <= u'9');
            Check(text.size() > unit.size() && text.ends_with(unit));
        } else {
            Check(c.Text(f) == texts[i]);
            const float value = ParseQuantity(texts[i]);
            Check((value > 0.0f) == (readout != u"unknown"));
            if (value >= smallest && value <= kLargestQuantity) {
                Check(ParseQuantity(readout) == value);
            }
        }
    }
    Check(results == 0 || results == 2);

    std::array<std::u16string, kFieldCount> first;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        first[i] = std::u16string(c.Text(kFields[i]));
    }
    c.Calculate();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        Check(c.Text(kFields[i]) == first[i]);
    }
    return 0;
}
