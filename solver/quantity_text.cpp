#include "quantity_text.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Every float that lies in the range a field can hold, and every midpoint between two of them,
// has fewer than 60 significant decimal digits. A decimal cut to this many digits, with a nonzero
// digit put after the cut whenever a nonzero digit was dropped, therefore lies on the same side
// of every rounding boundary as the full text and rounds to the same float.
constexpr std::size_t kKeptDigits = 120;

// Larger than any exponent that can matter, small enough that sums of it never overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

// The digits of a number with leading zeros removed, read as 0.DIGITS x 10^exponent.
struct Significand {
    std::array<char, kKeptDigits> digits;  // only the first count are set
    std::size_t count = 0;
    bool dropped = false;  // a nonzero digit was cut off after the kept ones
    std::int64_t exponent = 0;

    void Add(char16_t digit) {
        if (count == 0 && digit == u'0') {
            return;
        }
        if (count < kKeptDigits) {
            digits[count++] = static_cast<char>(digit);
        } else if (digit != u'0') {
            dropped = true;
        }
    }
};

// A run of digits: how many there were, and of them how many came before the first significant one.
struct DigitRun {
    std::size_t length = 0;
    std::size_t leadingZeros = 0;
};

// Reads the longest run of digits from pos, feeding each to the significand.
DigitRun ReadDigits(std::u16string_view text, std::size_t& pos, Significand& sig) {
    DigitRun run;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (sig.count == 0 && text[pos] == u'0') {
            ++run.leadingZeros;
        }
        sig.Add(text[pos]);
        ++run.length;
    }
    return run;
}

std::int64_t Saturate(std::int64_t value) {
    if (value > kExponentCap) {
        return kExponentCap;
    }
    if (value < -kExponentCap) {
        return -kExponentCap;
    }
    return value;
}

// Reads an exponent "e", "E" with an optional sign and at least one digit; returns false, and
// leaves pos alone, when what follows is not one.
bool ReadExponent(std::u16string_view text, std::size_t& pos, std::int64_t& exponent) {
    std::size_t at = pos;
    if (at >= text.size() || (text[at] != u'e' && text[at] != u'E')) {
        return false;
    }
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at >= text.size() || !IsDigit(text[at])) {
        return false;
    }
    std::int64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = Saturate(value * 10 + (text[at] - u'0'));
    }
    exponent = negative ? -value : value;
    pos = at;
    return true;
}

// The common case, a few digits and a small exponent: the digits form a whole number that a
// float holds exactly, and so does the power of ten, so one division or multiplication rounds
// once and correctly. Returns false when the number is not of that kind.
bool RoundShortToFloat(const Significand& sig, float& value) {
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr std::uint64_t kExactInFloat = std::uint64_t{1} << 24;
    constexpr std::int64_t kLargestPower = 10;
    std::size_t used = sig.count;
    while (used > 0 && sig.digits[used - 1] == '0') {
        --used;
    }
    if (sig.dropped || used > 8) {
        return false;
    }
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < used; ++i) {
        whole = whole * 10 + static_cast<std::uint64_t>(sig.digits[i] - '0');
    }
    const std::int64_t power = sig.exponent - static_cast<std::int64_t>(used);
    if (whole > kExactInFloat || power > kLargestPower || power < -kLargestPower) {
        return false;
    }
    const float exact = static_cast<float>(whole);
    value = power >= 0 ? exact * kPowersOfTen[power] : exact / kPowersOfTen[-power];
    return true;
}

// Rounds 0.DIGITS x 10^exponent to the nearest float. The caller has already bounded the
// exponent, so the text handed to from_chars is short and always in range.
float RoundToFloat(const Significand& sig) {
    float value = 0.0f;
    if (RoundShortToFloat(sig, value)) {
        return value;
    }
    std::array<char, kKeptDigits + 32> buffer;  // filled from the front, never read past out
    char* out = buffer.data();
    *out++ = '.';
    for (std::size_t i = 0; i < sig.count; ++i) {
        *out++ = sig.digits[i];
    }
    if (sig.dropped) {
        *out++ = '1';
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), sig.exponent).ptr;
    std::from_chars(buffer.data(), out, value);
    return value;
}

}  // namespace

float ParseQuantity(std::u16string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    Significand sig;
    const DigitRun whole = ReadDigits(text, pos, sig);
    DigitRun fraction;
    if (pos < text.size() && text[pos] == u'.') {
        ++pos;
        fraction = ReadDigits(text, pos, sig);
    }
    if (whole.length + fraction.length == 0) {
        return 0.0f;
    }
    std::int64_t written = 0;
    ReadExponent(text, pos, written);
    if (sig.count == 0) {
        return 0.0f;  // all zeros: a zero is always +0
    }

    // Where the point sits relative to the first significant digit; leading zeros of the fraction
    // count only when the whole part had no significant digit, which ReadDigits already ensures.
    // Text lengths fit easily in 64 bits, and the capped exponent keeps the sum from overflowing.
    sig.exponent = Saturate(static_cast<std::int64_t>(whole.length - whole.leadingZeros) -
                            static_cast<std::int64_t>(fraction.leadingZeros) + written);

    // 0.D x 10^e lies in [10^(e-1), 10^e): the exponent alone decides both bounds exactly.
    float magnitude = 0.0f;
    if (sig.exponent <= kSmallestQuantityExponent) {
        return 0.0f;
    }
    if (sig.exponent > 10) {
        magnitude = kLargestQuantity;
    } else {
        magnitude = RoundToFloat(sig);
        if (magnitude > kLargestQuantity) {
            magnitude = kLargestQuantity;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::u16string FormatQuantity(float value) {
    // Room for the largest finite float in fixed notation: 39 digits, sign, point, five decimals.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<double>(value), std::chars_format::fixed, 5);
    return std::u16string(buffer.data(), result.ptr);
}
