// The values of the standard series written once for the panel: each as the value's own writer
// writes it, and every other value written by that writer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/readout.h"
#include "solver/standard_series.h"
#include "solver/standard_value_texts.h"
#include "test_text.h"

namespace {

std::u16string Written(const StandardValue& value, DecimalMark mark) {
    std::array<char16_t, kWrittenRoom + 1> out{};
    const char16_t* end = WriteValueAt(out.data(), {value.digits, value.exponent}, kUnitOhms, mark);
    return std::u16string(out.data(), static_cast<std::size_t>(end - out.data()));
}

std::u16string Copied(const StandardValueTexts& texts, const StandardValue& value) {
    std::array<char16_t, kWrittenRoom + 1> out{};
    const char16_t* end = texts.WriteAt(out.data(), value);
    return std::u16string(out.data(), static_cast<std::size_t>(end - out.data()));
}

TEST(StandardValueTexts, WriteEveryValueAsItsWriterDoes) {
    for (const DecimalMark mark : {kPoint, kComma}) {
        const StandardValueTexts texts(mark);
        // From 0.1 Ω, below every slot, to 100 MΩ, above them.
        for (int exponent = -3; exponent <= 8; ++exponent) {
            for (const std::uint32_t digits : kE24) {
                const StandardValue value{digits, exponent};
                EXPECT_EQ(Printable(Copied(texts, value)), Printable(Written(value, mark)));
            }
            for (const std::uint32_t digits : kE96) {
                const StandardValue value{digits, exponent};
                EXPECT_EQ(Printable(Copied(texts, value)), Printable(Written(value, mark)));
            }
        }
        // Digits of neither series, and digits in another form than the series' own.
        for (const StandardValue value :
             {StandardValue{17, 2}, StandardValue{101, 1}, StandardValue{4700, 0},
              StandardValue{1, 3}, StandardValue{1000000, 1}}) {
            EXPECT_EQ(Printable(Copied(texts, value)), Printable(Written(value, mark)));
        }
    }
    EXPECT_EQ(Copied(StandardValueTexts(kComma), {47, 2}), NoBreak(u"4,7~k\u03a9"));
}

}  // namespace
