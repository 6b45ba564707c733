// The field reader: expressions of quantities with units, each checked against the quantity its
// field holds, over the whole range of the normal floats.
#include "solver/quantity_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "solver/number_reader.h"
#include "test_text.h"

namespace {

// A double's exact value in scientific form, enough digits that it reads back as itself.
std::string Exact(double value) {
    std::array<char, 64> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific)
                    .ptr;
    return std::string(buffer.data(), end);
}

// What a reading says beside its value, and where what was read starts and ends.
TEST(ReadQuantity, TellsWhyAndWhereTheNumberEnded) {
    struct Case {
        Field field;
        const char16_t* text;
        ReadingKind kind;
        std::size_t start;
        std::size_t end;
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    const Case cases[] = {
        {V, u"", ReadingKind::kEmpty, 0, 0},
        {V, u" \t\u00a0\u202f", ReadingKind::kEmpty, 0, 0},
        {V, u"abc", ReadingKind::kNoNumber, 0, 0},
        {V, u"0", ReadingKind::kNotPositive, 0, 1},
        {V, u"-0.0 V", ReadingKind::kNotPositive, 0, 6},
        {V, u"-12", ReadingKind::kNotPositive, 0, 3},
        {V, u"-1e-40", ReadingKind::kNotPositive, 0, 6},
        {V, u"1e-12", ReadingKind::kKnown, 0, 5},
        {V, u"1e-40", ReadingKind::kBelowRange, 0, 5},
        {V, u"1e-30f", ReadingKind::kBelowRange, 0, 6},
        {V, u"3G", ReadingKind::kKnown, 0, 2},
        {V, u"4e38", ReadingKind::kAboveRange, 0, 4},
        {V, u"-4e38", ReadingKind::kNotPositive, 0, 5},
        {V, u"2147483648", ReadingKind::kKnown, 0, 10},
        {V, u"  12 V", ReadingKind::kKnown, 2, 6},
        {R, u"4.7 k\u03a9", ReadingKind::kKnown, 0, 6},
        {R, u"4k7\u03a9", ReadingKind::kKnown, 0, 4},
        {A, u"100 microamps", ReadingKind::kKnown, 0, 13},
        {V, u"5 km", ReadingKind::kKnown, 0, 1},
        {V, u"12e3x", ReadingKind::kKnown, 0, 4},
        {A, u" 12 V please", ReadingKind::kOtherQuantity, 1, 5},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, kPoint);
        EXPECT_EQ(r.kind, c.kind) << Printable(c.text);
        EXPECT_EQ(r.start, c.start) << Printable(c.text);
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
        EXPECT_EQ(r.value > 0.0f, c.kind == ReadingKind::kKnown);
        if (c.kind != ReadingKind::kOtherQuantity) {
            EXPECT_EQ(r.value, ParseQuantity(c.text, kPoint)) << Printable(c.text);
        }
    }
}

// A field's text as an expression, in the field it is typed in: arithmetic, units, the longest
// complete expression, and the range checked on the result.
TEST(ReadQuantity, ReadsArithmeticInAField) {
    struct Case {
        Field field;
        const char16_t* text;
        ReadingKind kind;
        float value;      // for a known value
        std::size_t end;  // where what was read ends
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    constexpr ReadingKind kKnown = ReadingKind::kKnown;
    const Case cases[] = {
        {V, u"5-2", kKnown, 3.0f, 3},
        {V, u"12 V - 0.7 V", kKnown, 11.3f, 12},
        {R, u"1k+470", kKnown, 1470.0f, 6},
        {R, u"4k7||10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 8},
        {R, u"4k7 // 10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 10},
        {R, u"4k7 \u2225 10k", kKnown, static_cast<float>(4700.0 * 10000.0 / 14700.0), 9},
        {W, u"1/4 W", kKnown, 0.25f, 5},
        {V, u"2147483647 + 1", kKnown, 2147483648.0f, 14},
        {R, u"(5-2)/20m", kKnown, 150.0f, 9},
        {V, u"-2*-3", kKnown, 6.0f, 5},
        {V, u"2 \u00d7 3 \u00b7 4 \u00f7 8", kKnown, 3.0f, 13},
        {V, u"8/2/2", kKnown, 2.0f, 5},
        {V, u"2+3*4", kKnown, 14.0f, 5},
        {V, u"(2+3)*4", kKnown, 20.0f, 7},
        {V, u"5\u22122", kKnown, 3.0f, 3},
        {V, u"( 5 - 2 ) V", kKnown, 3.0f, 11},
        {V, u"5 V - 2 V", kKnown, 3.0f, 9},
        {V, u"--5", kKnown, 5.0f, 3},
        {V, u"2147483647*1", kKnown, 2147483648.0f, 12},
        {W, u"1e-12*1e3", kKnown, static_cast<float>(1e-12 * 1e3), 9},
        {V, u"\u00a0 12", kKnown, 12.0f, 4},
        // The range, checked on the float of the double result; a sign only sets the sign.
        {V, u"1/0", ReadingKind::kAboveRange, 0.0f, 3},
        {V, u"1e38*10", ReadingKind::kAboveRange, 0.0f, 7},
        {V, u"1e-30*1e-30", ReadingKind::kBelowRange, 0.0f, 11},
        {V, u"1e-38 + 1e-39", ReadingKind::kBelowRange, 0.0f, 13},
        {V, u"1e-38 + 2e-39", kKnown, static_cast<float>(1e-38 + 2e-39), 13},
        // A number beyond the doubles makes the expression too large, whatever follows.
        {V, u"1e309+8", ReadingKind::kAboveRange, 0.0f, 7},
        {V, u"8 + 2e308", ReadingKind::kAboveRange, 0.0f, 9},
        {V, u"12 - 5e308", ReadingKind::kAboveRange, 0.0f, 10},
        {V, u"1e400/1e400", ReadingKind::kAboveRange, 0.0f, 11},
        {V, u"5 + (1e400", kKnown, 5.0f, 1},
        {V, u"2-2", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"0/0", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"\u221212", ReadingKind::kNotPositive, 0.0f, 3},
        {V, u"- 5", ReadingKind::kNotPositive, 0.0f, 3},
        // The longest complete expression; what follows is left for the status line to name.
        {V, u"5-", kKnown, 5.0f, 1},
        {V, u"5 - x", kKnown, 5.0f, 1},
        {V, u"5-2-", kKnown, 3.0f, 3},
        {V, u"5-2*", kKnown, 3.0f, 3},
        {V, u"1/ /2", kKnown, 1.0f, 1},
        {V, u"1 | 2", kKnown, 1.0f, 1},
        {V, u"(5-2", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"(5-2-)", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"1+(2", kKnown, 1.0f, 1},
        {V, u"()", ReadingKind::kNoNumber, 0.0f, 0},
        {V, u"\u2028 12", ReadingKind::kNoNumber, 0.0f, 0},
        // Units of every field are read, and the field's quantity is checked.
        {A, u"12 V", ReadingKind::kOtherQuantity, 0.0f, 4},
        {A, u"12 A + 3 amps", kKnown, 15.0f, 13},
        {V, u"5 VOLTS-2", kKnown, 3.0f, 9},
        {V, u"5 Vx-2", kKnown, 5.0f, 1},
        {R, u"4k7\u03a9+300\u2126", kKnown, 5000.0f, 9},
        {R, u"5 \u03c9", kKnown, 5.0f, 1},
        {V, u"10 kilohm", ReadingKind::kOtherQuantity, 0.0f, 9},
        {R, u"2 kilograms", kKnown, 2.0f, 1},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, kPoint);
        EXPECT_EQ(r.kind, c.kind) << Printable(c.text);
        EXPECT_TRUE(r.readAs.empty()) << Printable(c.text);
        if (c.kind == kKnown) {
            EXPECT_EQ(r.value, c.value) << Printable(c.text);
        } else {
            EXPECT_FALSE(r.value > 0.0f) << Printable(c.text);
        }
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
    }
}

// Units in arithmetic, checked: the field asks for its own quantity; a part with no unit takes the
// one asked of it; a product with units combines them, and with exactly one plain factor takes
// that factor in the unit that makes it the field's quantity; anything else is refused.
TEST(ReadQuantity, ChecksTheQuantityOfUnitsInArithmetic) {
    struct Taken {
        std::u16string_view text;
        float value;
        Field unit;
    };
    struct Case {
        Field field;
        const char16_t* text;
        ReadingKind kind;
        double value;                   // for a known value, before its rounding to float
        std::size_t end;                // where what was read ends
        Dimension dimension = {};       // for another quantity
        std::vector<Taken> taken = {};  // the plain factors taken in units
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    constexpr ReadingKind kKnown = ReadingKind::kKnown;
    constexpr ReadingKind kOther = ReadingKind::kOtherQuantity;
    const Case cases[] = {
        // R = U / I as it is written on paper.
        {R, u"12 V / 20 mA", kKnown, 600.0, 12},
        {R, u"2 \u00d7 12 V / 20 mA", kKnown, 1200.0, 16},
        {R, u"(12 V - 0.7 V) / 20 mA", kKnown, (12.0 - 0.7) / 0.02, 22},
        {W, u"230 V * 10 A", kKnown, 2300.0, 12},
        {V, u"2 A * 3 \u03a9", kKnown, 6.0, 9},
        {V, u"12 V / 2 A * 3 A", kKnown, 18.0, 16},
        // A bare part takes the quantity asked of it: the whole text, a term, an operand.
        {V, u"5-2", kKnown, 3.0, 3},
        {R, u"12/20m", kKnown, 600.0, 6},
        {V, u"12 V - 0.7", kKnown, 12.0 - 0.7, 10},
        {R, u"12 V / 20 mA + 100", kKnown, 700.0, 18},
        {R, u"4k7 \u2225 10k \u03a9", kKnown, 4700.0 * 10000.0 / 14700.0, 11},
        {V, u"12 V / 20m * 2", kKnown, 1200.0, 14},
        // One plain factor among units is taken in the one unit that makes the product fit.
        {R, u"12 V / 20m", kKnown, 600.0, 10, {}, {{u"20m", 0.02f, A}}},
        {R,
         u"(12 - 0.7) / 20 mA",
         kKnown,
         (12.0 - 0.7) / 0.02,
         18,
         {},
         {{u"(12 - 0.7)", static_cast<float>(12.0 - 0.7), V}}},
        {W, u"12 V \u00d7 12 V / 4k7", kKnown, 144.0 / 4700.0, 17, {}, {{u"4k7", 4700.0f, R}}},
        {V, u"20 mA * 150", kKnown, 3.0, 11, {}, {{u"150", 150.0f, R}}},
        {R, u"(12 V / 20m)", kKnown, 600.0, 12, {}, {{u"20m", 0.02f, A}}},
        {R,
         u"12 V / 20m + 12 V / 10m",
         kKnown,
         1800.0,
         23,
         {},
         {{u"20m", 0.02f, A}, {u"10m", 0.01f, A}}},
        {R, u"12 V / 20m + (12 V / 10m", kKnown, 600.0, 10, {}, {{u"20m", 0.02f, A}}},
        {R, u"12 V / -20m", ReadingKind::kNotPositive, 0.0, 11},
        // Fractions of a unit, as ratings are written, where a term starts.
        {W, u"1/4 W", kKnown, 0.25, 5},
        {W, u"1/8 W", kKnown, 0.125, 5},
        {A, u"3/4 A", kKnown, 0.75, 5},
        {W, u"1/4 kW", kKnown, 250.0, 6},
        {W, u"1 / 4W", kKnown, 0.25, 6},
        {A, u"1/4 W / 5 V", kKnown, 0.05, 11},
        {W, u"-1/4 W", ReadingKind::kNotPositive, 0.0, 6},
        {W, u"2 + 1/4 W", kKnown, 2.25, 9},
        // The parallel binds looser than the products and tighter than the sums.
        {R, u"2 \u00d7 1k \u2225 1k", kKnown, 2000.0 * 1000.0 / 3000.0, 11},
        {R, u"1k \u2225 1k \u00d7 2", kKnown, 1000.0 * 2000.0 / 3000.0, 11},
        {R, u"1k + 2k \u2225 2k", kKnown, 2000.0, 12},
        {R, u"1k || 1k // 1k", kKnown, 1000.0 / 3.0, 14},
        // Refused: another quantity, named by its dimension, or unlike quantities joined.
        {A, u"12 V", kOther, 0.0, 4, {1, 0}},
        {R, u"12 V", kOther, 0.0, 4, {1, 0}},
        {W, u"12 V \u00d7 12 V", kOther, 0.0, 11, {2, 0}},
        {R, u"12 V / 6 V", kOther, 0.0, 10, {0, 0}},
        {W, u"5 a bit", kOther, 0.0, 3, {0, 1}},
        {W, u"230 V \u00d7 10/2 A", kOther, 0.0, 14, {1, -1}},
        {R, u"(12 V / 20m) * 2", kOther, 0.0, 16, {1, 0}},
        {R, u"12/20 mA", kOther, 0.0, 8, {0, 1}},
        {A, u"1 / 2 A", kKnown, 0.5, 7},
        {A, u"2 / (2 A)", kOther, 0.0, 9, {0, -1}},
        {V, u"12 V + 2 A", ReadingKind::kUnlikeUnits, 0.0, 10},
        {W, u"(1 V + 1 A) * 2", ReadingKind::kUnlikeUnits, 0.0, 15},
        {R, u"1k \u2225 2 V", kOther, 0.0, 8, {1, 0}},
        {R, u"1k \u03a9 \u2225 2 V", ReadingKind::kUnlikeUnits, 0.0, 10},
        // Words that are no unit still end what is read.
        {R, u"2 kilograms", kKnown, 2.0, 1},
        {V, u"12 V - 0.7 V V", kKnown, 12.0 - 0.7, 12},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, kPoint);
        EXPECT_EQ(r.kind, c.kind) << Printable(c.text);
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
        if (c.kind == kKnown) {
            EXPECT_EQ(r.value, static_cast<float>(c.value)) << Printable(c.text);
        } else {
            EXPECT_FALSE(r.value > 0.0f) << Printable(c.text);
        }
        if (c.kind == kOther) {
            EXPECT_EQ(r.dimension, c.dimension) << Printable(c.text);
        }
        ASSERT_EQ(r.readAs.size(), c.taken.size()) << Printable(c.text);
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            const std::u16string_view text(c.text);
            EXPECT_EQ(text.substr(r.readAs[i].start, r.readAs[i].end - r.readAs[i].start),
                      c.taken[i].text)
                << Printable(c.text);
            EXPECT_EQ(r.readAs[i].value, c.taken[i].value) << Printable(c.text);
            EXPECT_EQ(r.readAs[i].unit, c.taken[i].unit) << Printable(c.text);
        }
    }
}

// A computed result counts where its float is normal: classified on the float it rounds to,
// not on the double, at both ends of the range.
TEST(ReadQuantity, ClassifiesAComputedResultOnItsFloat) {
    const double smallest = std::numeric_limits<float>::min();
    const double largest = std::numeric_limits<float>::max();
    const double subnormalStep = std::numeric_limits<float>::denorm_min();
    const auto product = [](double value) { return u"1*" + Wide(Exact(value)); };
    struct Case {
        double value;
        ReadingKind kind;
        float read;
    };
    const Case cases[] = {
        {smallest, ReadingKind::kKnown, std::numeric_limits<float>::min()},
        // Just below the smallest normal float, nearer to it than to the subnormal below it.
        {smallest - subnormalStep / 4, ReadingKind::kKnown, std::numeric_limits<float>::min()},
        {smallest - subnormalStep * 3 / 4, ReadingKind::kBelowRange, 0.0f},
        {largest, ReadingKind::kKnown, std::numeric_limits<float>::max()},
        {largest + std::ldexp(1.0, 102), ReadingKind::kKnown, std::numeric_limits<float>::max()},
        {largest + std::ldexp(1.0, 103), ReadingKind::kAboveRange, 0.0f},
    };
    for (const Case& c : cases) {
        const std::u16string text = product(c.value);
        const QuantityReading r = ReadQuantity(text, Field::kWatts, kPoint);
        EXPECT_EQ(r.kind, c.kind) << Printable(text);
        EXPECT_EQ(r.value, c.read) << Printable(text);
    }
}

// The units' names in each language the program speaks count in any of them, under the same word
// rule: a name counts only where its word ends, and accented letters go on with a word.
TEST(ReadQuantity, ReadsTheUnitNamesOfEveryLanguage) {
    struct Case {
        Field field;
        const char16_t* text;
        float value;
        std::size_t end;  // where what was read ends
    };
    constexpr Field V = Field::kVolts;
    constexpr Field A = Field::kAmps;
    constexpr Field R = Field::kOhms;
    constexpr Field W = Field::kWatts;
    const Case cases[] = {
        {V, u"5 voltios", 5.0f, 9},
        {V, u"230 Volt", 230.0f, 8},
        {V, u"12 wolt\u00f3w", 12.0f, 9},
        {A, u"3 amp\u00e8res", 3.0f, 9},
        {A, u"3 AMP\u00c8RE", 3.0f, 8},  // Latin-1 letters compare in any case
        {A, u"2 amperios", 2.0f, 10},
        {A, u"2 ampery", 2.0f, 8},
        {A, u"1 amp\u00e8re + 2 A", 3.0f, 14},
        {R, u"4,7 kiloohmios", 4700.0f, 14},
        {R, u"10 om\u00f3w", 10.0f, 7},
        {R, u"2 kiloomy", 2000.0f, 9},
        {W, u"60 vatios", 60.0f, 9},
        {W, u"100 wat\u00f3w", 100.0f, 9},
        // No unit and no prefix where the word goes on, in an accented letter too.
        {V, u"5 m\u00e8tres", 5.0f, 1},
        {V, u"5 volt\u00edmetro", 5.0f, 1},
        {A, u"5 amp\u00e8rem\u00e8tre", 5.0f, 1},
        {W, u"5 W\u00e9", 5.0f, 1},
        // A name of fewer than four letters makes a prefix only where its word ends.
        {R, u"5 mom", 0.005f, 5},
        {R, u"5 moment", 5.0f, 1},
        {W, u"5 kwatery", 5.0f, 1},
        // Latin Extended-A letters go on with a word too.
        {A, u"5 ma\u0142ych", 5.0f, 1},
        {A, u"5 MA\u0141YCH", 5.0f, 1},
    };
    for (const Case& c : cases) {
        const QuantityReading r = ReadQuantity(c.text, c.field, kComma);
        EXPECT_EQ(r.kind, ReadingKind::kKnown) << Printable(c.text);
        EXPECT_EQ(r.value, c.value) << Printable(c.text);
        EXPECT_EQ(r.end, c.end) << Printable(c.text);
    }
}

// Parentheses nest a hundred deep; the reader never recurses past that, and reads a full field
// and a megabyte of signs, parentheses, units and sums in one pass: a reader that went back over
// its text would take minutes here.
TEST(ReadQuantity, BoundsItsDepthAndStaysLinear) {
    const auto nested = [](std::size_t depth) {
        return std::u16string(depth, u'(') + u"1" + std::u16string(depth, u')');
    };
    EXPECT_EQ(ReadQuantity(nested(100), Field::kVolts, kPoint).value, 1.0f);
    EXPECT_EQ(ReadQuantity(nested(101), Field::kVolts, kPoint).kind, ReadingKind::kNoNumber);
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'('), Field::kVolts, kPoint).kind,
              ReadingKind::kNoNumber);
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'-'), Field::kVolts, kPoint).kind,
              ReadingKind::kNoNumber);
    EXPECT_EQ(ReadQuantity(std::u16string(kMegabyte, u'-') + u"5", Field::kVolts, kPoint).value,
              5.0f);
    std::u16string sum = u"1";
    while (sum.size() < kMegabyte) {
        sum += u"+1";
    }
    EXPECT_EQ(ReadQuantity(sum, Field::kVolts, kPoint).value, 524289.0f);
    EXPECT_EQ(ReadQuantity(u"1+(" + sum, Field::kVolts, kPoint).end, 1u);
    // Units, plain factors taken in units, fractions and unlike quantities, filling a field to its
    // limit of 32 767 characters and a text of a megabyte.
    const auto repeated = [](std::u16string_view piece, std::size_t length) {
        std::u16string text;
        while (text.size() + piece.size() <= length) {
            text += piece;
        }
        return text;
    };
    for (const std::size_t length : {std::size_t{32767}, kMegabyte}) {
        const std::u16string takes = u"1" + repeated(u" + 12 V / 20m", length - 1);
        const QuantityReading taken = ReadQuantity(takes, Field::kOhms, kPoint);
        EXPECT_EQ(taken.kind, ReadingKind::kKnown);
        EXPECT_EQ(taken.end, takes.size());
        EXPECT_EQ(taken.readAs.size(), (takes.size() - 1) / 13);
        EXPECT_EQ(ReadQuantity(repeated(u"1/4 W + ", length) + u"1", Field::kWatts, kPoint).kind,
                  ReadingKind::kKnown);
        EXPECT_EQ(ReadQuantity(repeated(u"12 V / (20m + ", length), Field::kOhms, kPoint).kind,
                  ReadingKind::kOtherQuantity);
        EXPECT_EQ(
            ReadQuantity(repeated(u"(1 V + 1 A) * ", length) + u"1", Field::kWatts, kPoint).kind,
            ReadingKind::kUnlikeUnits);
    }
}

// The user's decimal mark, and the other mark grouping thousands where it can.
TEST(ReadQuantity, GroupsWithTheMarkThatIsNotTheDecimalOne) {
    struct Case {
        const char16_t* text;
        char16_t mark;
        float value;
    };
    const Case cases[] = {
        {u"1,500", u'.', 1500.0f},
        {u"12,345,678", u'.', 12345678.0f},
        {u"1,500.25", u'.', 1500.25f},
        {u"1,5", u'.', 1.5f},
        {u"0,500", u'.', 0.5f},
        {u"1.000", u'.', 1.0f},
        {u"1.000", u',', 1000.0f},
        {u"1.500,25", u',', 1500.25f},
        {u"2.5", u',', 2.5f},
        {u"2,5", u',', 2.5f},
        {u"0.500", u',', 0.5f},
        {u"12.345.678", u',', 12345678.0f},
        {u"1.500.25", u',', 1500.0f},
        {u"1.500 000", u',', 1500.0f},
        {u"10 000", u',', 10000.0f},
        {u"10 000,5", u',', 10000.5f},
        {u"1,000 \u03a9", u'.', 1000.0f},
        {u"1.000 \u03a9", u',', 1000.0f},
        {u"10,000", u'.', 10000.0f},
        {u"100,000", u'.', 100000.0f},
        {u"10.000", u',', 10000.0f},
        {u"100.000", u',', 100000.0f},
        {u"0 500", u'.', 0.0f},
        {u"0.500 000", u',', 0.5f},
        {u"1.500,5+0,5", u',', 1501.0f},
        {u"4k7", u',', 4700.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadQuantity(c.text, Field::kOhms, DecimalMark::Reported(c.mark)).value, c.value)
            << Printable(c.text) << " under " << static_cast<char>(c.mark);
    }
}

// Text made of the pieces numbers are written with and no operator: each piece alone, or joined
// without a binary operator between them.
std::u16string RandomNumberText(std::mt19937& rng) {
    static const std::u16string_view kPieces[] = {
        u"0", u"1", u"7",     u"9",      u"12",  u"999",    u".",          u",",    u"e",    u"E",
        u"-", u" ", u"k",     u"m",      u"M",   u"R",      u"\u00b5",     u"meg",  u"kilo", u"V",
        u"A", u"W", u"volts", u"\u03a9", u"ohm", u"\u00a0", u"2147483647", u"e-12", u"x"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> count(1, 8);
    std::u16string text;
    // A sign, as both readers take it: straight before the number.
    if (rng() % 3 == 0) {
        text += rng() % 2 ? u"-1" : u"+.";
    }
    for (int n = count(rng); n > 0; --n) {
        const std::u16string_view p = kPieces[piece(rng)];
        // A minus only where it cannot be an operator: in an exponent's place.
        if (p == u"-" && (text.empty() || (text.back() != u'e' && text.back() != u'E'))) {
            continue;
        }
        text += p;
    }
    return text;
}

// A text with no operator reads bit for bit as the number reader reads its number, in every
// field, unless it names another field's unit.
TEST(ReadQuantity, ReadsOneNumberAsParseQuantityDoes) {
    std::mt19937 rng(170);
    for (int i = 0; i < 100000; ++i) {
        const std::u16string text = RandomNumberText(rng);
        const float alone = ParseQuantity(text, kPoint);
        for (Field f : kFields) {
            const QuantityReading field = ReadQuantity(text, f, kPoint);
            if (field.kind == ReadingKind::kOtherQuantity) {
                ASSERT_EQ(field.value, 0.0f) << Printable(text);
                continue;
            }
            ASSERT_EQ(field.kind == ReadingKind::kKnown, alone > 0.0f) << Printable(text);
            if (alone > 0.0f) {
                ASSERT_EQ(std::bit_cast<std::uint32_t>(field.value),
                          std::bit_cast<std::uint32_t>(alone))
                    << Printable(text);
            }
        }
    }
}

// A short quantity, digits with at most one mark, then a prefix symbol or a unit letter or both,
// reads as the expression reader reads it after a plus sign, which only the general way reads:
// the short way for such texts tells them apart from nothing else, in any field.
TEST(ReadQuantity, ReadsAShortQuantityAsTheGeneralWayDoes) {
    static const std::u16string_view kPieces[] = {
        u"0", u"00", u"1",      u"5",      u"7", u"9", u"12", u"16777216", u"999",
        u".", u",",  u" ",      u"m",      u"k", u"K", u"M",  u"G",        u"E",
        u"P", u"f",  u"u",      u"\u00b5", u"n", u"V", u"v",  u"A",        u"a",
        u"W", u"w",  u"\u03a9", u"\u2126", u"e", u"R", u"x",  u"\t"};
    std::mt19937 rng(1290);
    std::uniform_int_distribution<std::size_t> number(0, 10);
    std::uniform_int_distribution<std::size_t> any(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> count(1, 6);
    for (int i = 0; i < 200000; ++i) {
        const std::u16string before = i % 5 == 0 ? u"  " : u"";
        std::u16string text;
        for (int n = count(rng); n > 0; --n) {
            text += kPieces[number(rng)];
        }
        // Most with what may follow a number, some with anything.
        for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
            text += kPieces[i % 3 == 0 ? any(rng) : 11 + rng() % (std::size(kPieces) - 11)];
        }
        for (const DecimalMark mark : {kPoint, kComma}) {
            for (const Field field : kFields) {
                const QuantityReading got = ReadQuantity(before + text, field, mark);
                const QuantityReading general = ReadQuantity(before + u"+" + text, field, mark);
                const std::string shown = Printable(text);
                ASSERT_EQ(got.kind, general.kind) << shown;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got.value),
                          std::bit_cast<std::uint32_t>(general.value))
                    << shown;
                ASSERT_EQ(got.digits, general.digits) << shown;
                ASSERT_EQ(got.exponent, general.exponent) << shown;
                ASSERT_EQ(got.dimension, general.dimension) << shown;
                // Where a number was read, the plus sign before it moves its end.
                if (got.kind != ReadingKind::kNoNumber) {
                    ASSERT_EQ(got.start, general.start) << shown;
                    ASSERT_EQ(got.end + 1, general.end) << shown;
                }
            }
        }
    }
}

// Swapping the marks in a text and in the reader reads alike: neither mark is favoured.
TEST(ReadQuantity, ReadsAlikeWithBothMarksSwapped) {
    std::mt19937 rng(1500);
    for (int i = 0; i < 100000; ++i) {
        std::u16string text = RandomNumberText(rng);
        if (i % 2) {
            text += u"+" + RandomNumberText(rng);
        }
        std::u16string swapped = text;
        for (char16_t& c : swapped) {
            c = c == u'.' ? u',' : c == u',' ? u'.' : c;
        }
        const QuantityReading a = ReadQuantity(text, Field::kVolts, kPoint);
        const QuantityReading b = ReadQuantity(swapped, Field::kVolts, kComma);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.value), std::bit_cast<std::uint32_t>(b.value))
            << Printable(text);
        ASSERT_EQ(a.kind, b.kind) << Printable(text);
        ASSERT_EQ(a.end, b.end) << Printable(text);
    }
}

}  // namespace
