#include "quantity_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "decimal_to_float.h"
#include "number_reader.h"

namespace {

constexpr float kSmallestNormal = std::numeric_limits<float>::min();
constexpr float kLargestFloat = std::numeric_limits<float>::max();
// Half a step of the top binade above the largest float: a double from here up rounds to
// infinity, one below it to a finite float.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// A number read alone, classified on its float, rounded once from the exact decimal, into a
// fresh reading. The classifiers write into the reading where it is kept: a reading returned
// and copied into its place was read back in blocks before its fields' writes had landed, and
// waited for them, on every key.
void ClassifyNumber(const Significand& number, bool negative, QuantityReading& reading) {
    if (number.count == 0) {
        reading.kind = ReadingKind::kNotPositive;  // all zeros: a zero is always +0
        return;
    }
    const float magnitude = FloatOf(number.Long());
    const bool inRange = magnitude >= kSmallestNormal && magnitude <= kLargestFloat;
    if (negative) {
        reading.kind = ReadingKind::kNotPositive;
        reading.value = inRange ? -magnitude : 0.0f;
        return;
    }
    if (!inRange) {
        reading.kind =
            magnitude > kLargestFloat ? ReadingKind::kAboveRange : ReadingKind::kBelowRange;
        return;
    }
    reading.kind = ReadingKind::kKnown;
    reading.value = magnitude;
    std::size_t used = number.count;
    while (number.digits[used - 1] == '0') {
        --used;
    }
    if (!number.dropped && used <= 6) {
        std::uint32_t digits = 0;
        for (std::size_t i = 0; i < used; ++i) {
            digits = digits * 10 + static_cast<std::uint32_t>(number.digits[i] - '0');
        }
        reading.digits = digits;
        reading.exponent = static_cast<int>(number.exponent) - static_cast<int>(used);
    }
}

// The texts most fields hold: digits with at most one of the user's marks among them, then, with
// a space between or not, at most an SI prefix symbol and a unit of one letter, and nothing after
// ("12.9", "20 mA", "240m", "4.7 kΩ"), read as ReadNumber, ReadUnit and ClassifyNumber read them:
// the significant digits as a whole number, and where the point is after the first of them.
// Returns false, having written nothing, for any other text, for a unit of another field, and for
// a value that the decimal reader rounds otherwise than by ExactFloatOf. The general way took
// twice the instructions for "12.9" and for "20 mA", and a press reads two such.
bool ReadShortQuantity(std::u16string_view text, std::size_t start, Field field, DecimalMark mark,
                       QuantityReading& reading) {
    const char16_t point = mark.Character();
    std::uint64_t digits = 0;  // the significant digits, the first not 0
    int count = 0;
    int exponent = 0;  // where the point is after the first significant digit
    bool anyDigit = false;
    bool afterMark = false;
    std::size_t i = start;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (count == 0 && c == u'0') {
                exponent -= afterMark ? 1 : 0;
                continue;
            }
            if (count == 19) {
                return false;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - u'0');
            ++count;
            exponent += afterMark ? 0 : 1;
        } else if (c == point && !afterMark) {
            afterMark = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return false;
    }
    // A space only before a prefix or a unit, and the prefix only at the end or before the unit,
    // where the general way takes it as one: a unit letter, or the ohm, ends its word.
    if (i + 1 < text.size() && text[i] == u' ') {
        ++i;
    }
    int scale = 0;
    if (i < text.size()) {
        if (const int prefix = PrefixSymbolScale(text[i]); prefix != kNoScale) {
            scale = prefix;
            ++i;
        }
    }
    if (i < text.size()) {
        // One letter at the end; a digit after a prefix is the resistor code's ("4k7").
        if (i + 1 != text.size() || (text[i] >= u'0' && text[i] <= u'9')) {
            return false;
        }
        std::size_t end = i;
        const std::size_t unit = ReadUnitIndex(text, end);
        if (unit == kFieldCount || end != text.size() ||
            InfoOf(kFields[unit]).dimension != InfoOf(field).dimension) {
            return false;
        }
        i = end;
    }
    float value = 0.0f;
    if (i != text.size() ||
        (count != 0 && !ExactFloatOf(digits, exponent + scale - count, value))) {
        return false;
    }
    reading.start = start;
    reading.end = text.size();
    if (count == 0) {
        reading.kind = ReadingKind::kNotPositive;  // all zeros
        return true;
    }
    reading.kind = ReadingKind::kKnown;
    reading.value = value;
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    if (count <= 6) {
        reading.digits = static_cast<std::uint32_t>(digits);
        reading.exponent = exponent + scale - count;
    }
    return true;
}

// The result of an expression with operators, worked out in double, classified on its float.
// A number too large for a double makes it too large, whatever is done with it after.
void ClassifyComputed(double value, bool tooLarge, QuantityReading& reading) {
    if (tooLarge) {
        reading.kind = ReadingKind::kAboveRange;
    } else if (!(value > 0.0)) {
        reading.kind = ReadingKind::kNotPositive;  // zero, negative, or not a number at all
    } else if (value >= kFloatOverflow) {
        reading.kind = ReadingKind::kAboveRange;
    } else if (const auto single = static_cast<float>(value); single < kSmallestNormal) {
        reading.kind = ReadingKind::kBelowRange;
    } else {
        reading.kind = ReadingKind::kKnown;
        reading.value = single;
    }
}

// What may start an operator, or an operand's sign or parenthesis.
bool MayStartOperation(char16_t c) {
    switch (c) {
        case u'+':
        case u'-':
        case u'\u2212':  // minus sign
        case u'*':
        case u'\u00d7':  // multiplication sign
        case u'\u00b7':  // middle dot
        case u'/':
        case u'\u00f7':  // division sign
        case u'|':
        case u'\u2225':  // parallel to
        case u'(':
            return true;
        default:
            return false;
    }
}

Dimension Combined(Dimension a, Dimension b, int sign) {
    return {a.volts + sign * b.volts, a.amps + sign * b.amps};
}

// What a part of an expression is measured in, as far as the reader can tell.
struct Shape {
    bool bare = true;     // no unit anywhere in it
    Dimension dimension;  // when it is not bare
    bool unlike = false;  // it adds, or puts in parallel, unlike quantities
};

Shape UnitShape(Field field) {
    return {false, InfoOf(field).dimension, false};
}

// Two terms of a sum or operands of a parallel: a bare one takes the other's dimension, and
// two with units must agree.
Shape Agreed(const Shape& a, const Shape& b) {
    if (a.bare || b.bare) {
        Shape shape = a.bare ? b : a;
        shape.unlike = a.unlike || b.unlike;
        return shape;
    }
    return {false, a.dimension, a.unlike || b.unlike || a.dimension != b.dimension};
}

// Two factors of a product, the second multiplying (sign 1) or dividing (-1); a bare factor is a
// plain number.
Shape Multiplied(const Shape& a, const Shape& b, int sign) {
    return {a.bare && b.bare, Combined(a.dimension, b.dimension, sign), a.unlike || b.unlike};
}

// The field whose quantity has this dimension, if one has.
std::optional<Field> FieldOf(Dimension dimension) {
    for (const Field field : kFields) {
        if (InfoOf(field).dimension == dimension) {
            return field;
        }
    }
    return std::nullopt;
}

// Reads a field's expression. Each rule takes the longest complete form at pos and leaves pos
// where it ends; a rule that finds none returns false and leaves pos alone. Recursion is only
// through parentheses, at most kMaxDepth deep, and nothing is read twice but a term's first
// digits, which are tried as a fraction first: on a failed operand the expression simply ends
// before its operator, so the reading stays linear.
//
// The field's quantity is asked of the whole text, and flows down into the terms of a sum, the
// operands of a parallel, a product as a whole and through parentheses; the factors of a
// product of several are asked nothing. Whether a part is asked is only known once the product
// it stands in has ended, so each part is read both ways at once: as it reads where the field's
// quantity is asked of it, and where nothing is. Only the first way takes plain factors in a
// unit, and the factors it took are dropped again when the part turns out to be asked nothing.
class ExpressionReader {
public:
    ExpressionReader(std::u16string_view text, Field field, DecimalMark mark)
        : m_text(text), m_asked(InfoOf(field).dimension), m_mark(mark) {}

    // The value of a part: the text's first number, kept exact until an operator needs it as a
    // double, or the double that operators made; and its shapes either way.
    struct Operand {
        bool first = false;  // the text's first number, whose digits the reader keeps
        bool negative = false;
        bool tooLarge = false;  // a number in it was beyond the doubles
        double computed = 0.0;
        Shape asked;
        Shape unasked;
    };

    bool Sum(std::size_t& pos, Operand& value, int depth) {
        std::size_t at = pos;
        if (!Parallel(at, value, depth)) {
            return false;
        }
        for (;;) {
            std::size_t next = SkipBlanks(m_text, at);
            if (next >= m_text.size()) {
                break;
            }
            const char16_t op = m_text[next];
            if (op != u'+' && op != u'-' && op != u'\u2212') {
                break;
            }
            next = SkipBlanks(m_text, next + 1);
            Operand right;
            if (!ReadOperand(&ExpressionReader::Parallel, next, right, depth)) {
                break;
            }
            const double a = Number(value);
            const double b = Number(right);
            value = Joined(value, right, op == u'+' ? a + b : a - b, Agreed);
            at = next;
        }
        pos = at;
        return true;
    }

    const Significand& FirstNumber() const { return m_first; }
    std::vector<ReadAs>& TakenInUnits() { return m_readAs; }

private:
    static constexpr int kMaxDepth = 100;

    using Rule = bool (ExpressionReader::*)(std::size_t&, Operand&, int);

    // An operand after an operator: where there is none, what was taken in units while looking
    // for it is dropped with it.
    bool ReadOperand(Rule rule, std::size_t& pos, Operand& value, int depth) {
        const std::size_t taken = m_readAs.size();
        if ((this->*rule)(pos, value, depth)) {
            return true;
        }
        m_readAs.resize(taken);
        return false;
    }

    template <class Shaping>
    static Operand Joined(const Operand& a, const Operand& b, double result, Shaping shaping) {
        Operand value;
        value.computed = result;
        value.tooLarge = a.tooLarge || b.tooLarge;
        value.asked = shaping(a.asked, b.asked);
        value.unasked = shaping(a.unasked, b.unasked);
        return value;
    }

    bool Parallel(std::size_t& pos, Operand& value, int depth) {
        std::size_t at = pos;
        if (!Product(at, value, depth)) {
            return false;
        }
        for (;;) {
            std::size_t next = SkipBlanks(m_text, at);
            const std::size_t length = ParallelAt(next);
            if (length == 0) {
                break;
            }
            next = SkipBlanks(m_text, next + length);
            Operand right;
            if (!ReadOperand(&ExpressionReader::Product, next, right, depth)) {
                break;
            }
            // Resistors in parallel, in this order: the product over the sum.
            const double a = Number(value);
            const double b = Number(right);
            value = Joined(value, right, a * b / (a + b), Agreed);
            at = next;
        }
        pos = at;
        return true;
    }

    // The one bare factor of a product, if it has exactly one.
    struct BareFactor {
        std::size_t count = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        int sign = 1;
        double value = 0.0;
    };

    bool Product(std::size_t& pos, Operand& value, int depth) {
        const std::size_t taken = m_readAs.size();
        std::size_t at = pos;
        if (!Unary(at, value, depth, true)) {
            return false;
        }
        const std::size_t firstEnd = at;
        Shape shape = value.unasked;
        BareFactor bare;
        std::size_t factors = 1;
        for (;; ++factors) {
            std::size_t next = SkipBlanks(m_text, at);
            const std::optional<int> sign = ProductOperatorAt(next);
            if (!sign) {
                break;
            }
            next = SkipBlanks(m_text, next + 1);
            const std::size_t start = next;
            Operand right;
            if (!ReadOperand(&ExpressionReader::Factor, next, right, depth)) {
                break;
            }
            const double a = Number(value);
            const double b = Number(right);
            if (factors == 1 && value.unasked.bare) {
                bare = {1, pos, firstEnd, 1, a};
            }
            if (right.unasked.bare) {
                bare = {bare.count + 1, start, next, *sign, b};
            }
            shape = Multiplied(shape, right.unasked, *sign);
            value = Joined(value, right, *sign > 0 ? a * b : a / b,
                           [&](const Shape& x, const Shape& y) { return Multiplied(x, y, *sign); });
            at = next;
        }
        pos = at;
        if (factors == 1) {
            return true;
        }
        // Several factors, each asked nothing: only the product as a whole may take a factor in
        // a unit.
        m_readAs.resize(taken);
        value.asked = shape;
        value.unasked = shape;
        if (shape.bare || shape.unlike || shape.dimension == m_asked || bare.count != 1) {
            return true;
        }
        const Dimension needed = Combined({}, Combined(m_asked, shape.dimension, -1), bare.sign);
        if (const std::optional<Field> unit = FieldOf(needed)) {
            value.asked.dimension = m_asked;
            const auto single = static_cast<float>(bare.value);
            if (bare.value > 0.0 && bare.value < kFloatOverflow && single >= kSmallestNormal) {
                m_readAs.push_back({bare.start, bare.end, single, *unit});
            }
        }
        return true;
    }

    bool Factor(std::size_t& pos, Operand& value, int depth) {
        return Unary(pos, value, depth, false);
    }

    // Any number of signs, each with blanks after it, before a primary, or at the start of a term
    // before a fraction. They only set the sign, so they do not count as operators.
    bool Unary(std::size_t& pos, Operand& value, int depth, bool termStart) {
        std::size_t at = pos;
        bool negative = false;
        while (at < m_text.size() &&
               (m_text[at] == u'+' || m_text[at] == u'-' || m_text[at] == u'\u2212')) {
            negative = negative != (m_text[at] != u'+');
            at = SkipBlanks(m_text, at + 1);
        }
        if (!(termStart && Fraction(at, value)) && !Primary(at, value, depth)) {
            return false;
        }
        if (negative) {
            value.negative = !value.negative;
            value.computed = -value.computed;
        }
        pos = at;
        return true;
    }

    // Two whole numbers without prefixes joined by a slash and followed by a unit, which may
    // carry a prefix, are one quantity, as ratings are written: "1/4 W", "3/4 A", "1/4 kW".
    bool Fraction(std::size_t& pos, Operand& value) {
        std::size_t at = pos;
        if (!ReadWholeNumber(m_text, at, m_scratch)) {
            return false;
        }
        at = SkipBlanks(m_text, at);
        if (at >= m_text.size() || m_text[at] != u'/' || ParallelAt(at) != 0) {
            return false;
        }
        at = SkipBlanks(m_text, at + 1);
        if (!ReadWholeNumber(m_text, at, m_denominator)) {
            return false;
        }
        const Prefix prefix = ReadPrefix(m_text, at);
        at = prefix.end;
        const std::optional<Field> unit = ReadUnit(m_text, at);
        if (!unit) {
            return false;
        }
        m_scratch.exponent += prefix.scale;
        value = Operand{};
        const double numerator = Literal(m_scratch, value);
        value.computed = numerator / Literal(m_denominator, value);
        value.asked = value.unasked = UnitShape(*unit);
        pos = at;
        return true;
    }

    // A number or a parenthesised expression, and a unit after it.
    bool Primary(std::size_t& pos, Operand& value, int depth) {
        std::size_t at = pos;
        if (at < m_text.size() && m_text[at] == u'(') {
            if (depth >= kMaxDepth) {
                return false;
            }
            const std::size_t taken = m_readAs.size();
            at = SkipBlanks(m_text, at + 1);
            if (!Sum(at, value, depth + 1)) {
                return false;
            }
            at = SkipBlanks(m_text, at);
            if (at >= m_text.size() || m_text[at] != u')') {
                return false;
            }
            ++at;
            // A unit after the parentheses multiplies what is inside, which it asks nothing.
            if (const std::optional<Field> unit = ReadUnit(m_text, at)) {
                m_readAs.resize(taken);
                value.asked = value.unasked = Multiplied(value.unasked, UnitShape(*unit), 1);
            }
        } else {
            // Only the text's first number can stand alone; any other takes part in an
            // operation, so it is wanted as a double at once.
            Significand& number = m_haveFirst ? m_scratch : m_first;
            if (!ReadNumber(m_text, at, m_mark, number)) {
                return false;
            }
            value = Operand{};
            if (m_haveFirst) {
                value.computed = Literal(number, value);
            } else {
                m_haveFirst = true;
                value.first = true;
            }
            if (const std::optional<Field> unit = ReadUnit(m_text, at)) {
                value.asked = value.unasked = UnitShape(*unit);
            }
        }
        pos = at;
        return true;
    }

    // The length of a parallel operator at pos, 0 for none.
    std::size_t ParallelAt(std::size_t pos) const {
        if (pos >= m_text.size()) {
            return 0;
        }
        if (m_text[pos] == u'\u2225') {
            return 1;
        }
        const bool doubled = pos + 1 < m_text.size() && m_text[pos + 1] == m_text[pos];
        return (m_text[pos] == u'|' || m_text[pos] == u'/') && doubled ? 2 : 0;
    }

    // Whether a multiplication (1) or a division (-1) sign stands at pos.
    std::optional<int> ProductOperatorAt(std::size_t pos) const {
        if (pos >= m_text.size() || ParallelAt(pos) != 0) {
            return std::nullopt;
        }
        switch (m_text[pos]) {
            case u'*':
            case u'\u00d7':  // multiplication sign
            case u'\u00b7':  // middle dot
                return 1;
            case u'/':
            case u'\u00f7':  // division sign
                return -1;
            default:
                return std::nullopt;
        }
    }

    // A number rounded once to double; one beyond the doubles makes what it is in too large.
    double Literal(const Significand& number, Operand& in) const {
        const double value = DoubleOf(number.Long());
        in.tooLarge = in.tooLarge || std::isinf(value);
        return value;
    }

    double Number(Operand& value) const {
        if (!value.first) {
            return value.computed;
        }
        const double magnitude = Literal(m_first, value);
        return value.negative ? -magnitude : magnitude;
    }

    std::u16string_view m_text;
    Dimension m_asked;
    DecimalMark m_mark;
    Significand m_first;
    Significand m_scratch;
    Significand m_denominator;
    bool m_haveFirst = false;
    std::vector<ReadAs> m_readAs;
};

}  // namespace

namespace {

// Reads a text that is not blank from start, the first character that is not blank, into a fresh
// reading.
void ReadFrom(std::u16string_view text, std::size_t start, Field field, DecimalMark mark,
              QuantityReading& reading) {
    const Dimension asked = InfoOf(field).dimension;
    // Most fields hold one number and maybe its unit: read so without the expression reader, which
    // reads them alike, when nothing that could start an operation comes first or follows.
    if (!MayStartOperation(text[start])) {
        std::size_t end = start;
        Significand number;
        if (!ReadNumber(text, end, mark, number)) {
            reading.kind = ReadingKind::kNoNumber;
            return;
        }
        const std::optional<Field> unit = ReadUnit(text, end);
        const std::size_t next = SkipBlanks(text, end);
        if (next == text.size() || !MayStartOperation(text[next])) {
            if (unit && InfoOf(*unit).dimension != asked) {
                reading.kind = ReadingKind::kOtherQuantity;
                reading.dimension = InfoOf(*unit).dimension;
            } else {
                ClassifyNumber(number, false, reading);
            }
            reading.start = start;
            reading.end = end;
            return;
        }
    }
    ExpressionReader reader(text, field, mark);
    ExpressionReader::Operand value;
    std::size_t end = start;
    if (!reader.Sum(end, value, 0)) {
        reading.kind = ReadingKind::kNoNumber;
        return;
    }
    if (value.asked.unlike) {
        reading.kind = ReadingKind::kUnlikeUnits;
    } else if (!value.asked.bare && value.asked.dimension != asked) {
        reading.kind = ReadingKind::kOtherQuantity;
        reading.dimension = value.asked.dimension;
    } else if (value.first) {
        ClassifyNumber(reader.FirstNumber(), value.negative, reading);
    } else {
        ClassifyComputed(value.computed, value.tooLarge, reading);
    }
    if (reading.kind == ReadingKind::kKnown) {
        reading.readAs = std::move(reader.TakenInUnits());
    }
    reading.start = start;
    reading.end = end;
}

}  // namespace

void ReadQuantity(std::u16string_view text, Field field, DecimalMark mark,
                  QuantityReading& reading) {
    reading = QuantityReading{};
    const std::size_t start = SkipBlanks(text, 0);
    if (start < text.size() && !ReadShortQuantity(text, start, field, mark, reading)) {
        ReadFrom(text, start, field, mark, reading);
    }
}
