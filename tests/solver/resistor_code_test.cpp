// The resistor code a part is written in, read back by the Ohms field.
#include "solver/resistor_code.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "solver/best_pair.h"
#include "solver/decimal_to_float.h"
#include "solver/quantity_reader.h"
#include "solver/standard_series.h"

namespace {

// The pointer and length make a string of just the units written, so a length of zero gives the
// empty string that the table below expects for a value with no code.
std::u16string Code(const StandardValue& value) {
    std::array<char16_t, kResistorCodeRoom> out;  // read only where written
    return {out.data(), WriteResistorCode(value, out)};
}

TEST(WriteResistorCode, WritesTheCodeOfPartsLists) {
    struct Case {
        StandardValue value;
        std::u16string_view code;
    };
    // A value is digits times a power of ten, and the letter stands where the decimal mark would:
    // 47e-1 is 4.7, hence 4R7. Trailing zeros don't count as digits, so 4700e0 gives 4k7 while
    // 4751e0 gives nothing.
    const Case cases[] = {
        {{10, -1}, u"1"},
        {{47, -1}, u"4R7"},
        {{30, 1}, u"300"},
        {{30, 2}, u"3k"},
        {{33, 2}, u"3k3"},
        {{47, 3}, u"47k"},
        {{47, 4}, u"470k"},
        {{10, 6}, u"10M"},
        {{47, 5}, u"4M7"},
        {{604, 0}, u"604"},
        {{475, 1}, u"4k75"},
        {{604, -1}, u"60R4"},
        {{102, -2}, u"1R02"},
        {{47, -2}, u"R47"},
        {{47, -3}, u"R047"},
        {{5, -2}, u"R05"},
        {{1, 9}, u"1G"},
        {{4700, 0}, u"4k7"},
        {{1, 0}, u"1"},
        // Too many digits, or beyond the letters.
        {{4751, 0}, u""},
        {{1, -3}, u""},
        {{1, 12}, u""},
        {{0, 0}, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Code(c.value), c.code) << c.value.digits << "e" << c.value.exponent;
    }
}

// Every E24 and E96 value from 1 Ω to 10 MΩ, and a pair of them, reads back under either mark
// as the float of its value.
TEST(WriteResistorCode, ReadsBackAsItsValue) {
    for (const int series : {24, 96}) {
        const std::size_t count = series == 24 ? kE24.size() : kE96.size();
        for (int decade = 0; decade < 7; ++decade) {
            for (std::size_t i = 0; i < count; ++i) {
                // E24 values have two digits and E96 values three, so the exponents start one
                // apart: 10e-1 and 100e-2 are both 1 Ω. The seventh decade ends at 91e5, 9.1 MΩ,
                // and 976e4, 9.76 MΩ.
                const StandardValue value = series == 24 ? StandardValue{kE24[i], decade - 1}
                                                         : StandardValue{kE96[i], decade - 2};
                const std::u16string code = Code(value);
                // A code holds no decimal mark, so the user's choice of mark must not change its
                // reading.
                for (const DecimalMark mark : {DecimalMark::Point(), DecimalMark::Comma()}) {
                    const QuantityReading reading = ReadQuantity(code, Field::kOhms, mark);
                    EXPECT_EQ(reading.value, FloatOf(Decimal{value.digits, value.exponent}))
                        << std::string(code.begin(), code.end());
                    // A right value is not enough: the reader must also leave no character of the
                    // code unread.
                    EXPECT_EQ(reading.end, code.size());
                }
            }
        }
    }
    // This is 3k ∥ 3k3, about 1571.43 Ω. The arithmetic rounds, so the comparison allows a few
    // units in the last place.
    const std::u16string pair = Code({30, 2}) + u" \u2225 " + Code({33, 2});
    EXPECT_FLOAT_EQ(ReadQuantity(pair, Field::kOhms, DecimalMark::Point()).value,
                    3000.0f * 3300 / 6300);
    EXPECT_FLOAT_EQ(
        ReadQuantity(Code({47, -1}) + u" + " + Code({10, -1}), Field::kOhms, DecimalMark::Comma())
            .value,
        5.7f);
}

}  // namespace
