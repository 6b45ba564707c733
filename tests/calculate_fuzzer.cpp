// Fuzzes one whole Calculate computation: the input is read as UTF-16 code units, cut into the
// four field texts at each U+FFFF. Every result must be a plain finite five-decimal number, and
// every readout of a value a field can hold must read back as that very value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculation.h"

namespace {

bool IsPlainNumber(const std::u16string& text) {
    std::size_t i = text.size() > 0 && text[0] == u'-' ? 1 : 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
    }
    if (i == digitsStart || i >= text.size() || text[i] != u'.') {
        return false;
    }
    const std::size_t decimals = text.size() - i - 1;
    for (++i; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
    }
    return decimals == 5;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FieldTexts fields;
    std::size_t field = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t unit = 0;
        std::memcpy(&unit, data + i, sizeof unit);
        if (unit == 0xFFFF) {
            field = (field + 1) % fields.size();
        } else {
            fields[field] += unit;
        }
    }
    static const float smallest = ParseQuantity(u"1e-9");
    const Calculation c = Calculate(fields);
    const float values[] = {c.solved.watts, c.solved.volts, c.solved.ohms, c.solved.amps};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsPlainNumber(c.texts[i])) {
            std::abort();
        }
        const bool fieldValue = values[i] >= smallest && values[i] <= kLargestQuantity;
        if (fieldValue && ParseQuantity(c.readouts[i]) != values[i]) {
            std::abort();
        }
        if (!(values[i] > 0.0f) && c.readouts[i] != u"unknown") {
            std::abort();
        }
    }
    return 0;
}
