#include "best_pair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "resistor_code.h"
#include "standard_series.h"
#include "wide_uint.h"

namespace {

constexpr std::size_t kDecades = 7;  // 1 Ω to 9.1 MΩ, then 10 MΩ

// Every E24 value from 1 Ω to 10 MΩ in tenths of an ohm, 10 to 10^8, ascending: whole numbers, so
// that a pair's resistance is a fraction of whole numbers.
constexpr auto kParts = [] {
    std::array<std::uint64_t, kDecades * kE24.size() + 1> parts{};
    std::uint64_t scale = 1;
    for (std::size_t decade = 0; decade < kDecades; ++decade) {
        for (std::size_t i = 0; i < kE24.size(); ++i) {
            parts[decade * kE24.size() + i] = kE24[i] * scale;
        }
        scale *= 10;
    }
    parts.back() = 10 * scale;
    return parts;
}();
constexpr std::size_t kLast = kParts.size() - 1;

// The value sought, a fraction of whole numbers in tenths of an ohm, and its nearest double.
struct Target {
    std::uint64_t num = 0;  // below 10^9
    std::uint64_t den = 1;  // a power of ten below 10^8
    double value = 0;
};

// A pair: in series its resistance is a + b over 1, in parallel a x b over a + b, in tenths of an
// ohm.
struct Candidate {
    std::size_t entry = 0;  // where it is in the table of pairs
    Connection connection = Connection::kSeries;
    std::size_t smaller = 0;  // indexes into kParts
    std::size_t larger = 0;
    std::uint64_t num = 0;
    std::uint64_t den = 1;
    int side = 0;  // below the target -1, on it 0, above it 1, once SideOf has told
};

Candidate Make(std::size_t entry, Connection connection, std::size_t smaller, std::size_t larger) {
    const std::uint64_t a = kParts[smaller];
    const std::uint64_t b = kParts[larger];
    return connection == Connection::kSeries
               ? Candidate{entry, connection, smaller, larger, a + b, 1}
               : Candidate{entry, connection, smaller, larger, a * b, a + b};
}

int Compare(WideUint a, WideUint b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// Which side of the target a candidate lies on: -1 below, 0 on it, 1 above. All the products
// here and below fit in 128 bits: numerators below 10^16, denominators below 2 x 10^8, the
// target's below 10^9.
int SideOf(const Candidate& c, const Target& t) {
    return Compare(WideUint::Product(c.num, t.den), WideUint::Product(t.num, c.den));
}

// Whether x lies nearer the target than y, exactly, with the sides of both told: below 0 nearer,
// 0 as near.
int CompareDistances(const Candidate& x, const Candidate& y, const Target& t) {
    const int sx = x.side;
    const int sy = y.side;
    if (sx == 0 || sy == 0) {
        return (sx != 0) - (sy != 0);
    }
    if (sx == sy) {
        // On the same side the one nearer the target is the nearer.
        const int order = Compare(WideUint::Product(x.num, y.den), WideUint::Product(y.num, x.den));
        return sx > 0 ? order : -order;
    }
    // On either side: x - t < t - y when x + y < 2t, for x above.
    const WideUint sum =
        (WideUint::Product(x.num, y.den) + WideUint::Product(y.num, x.den)) * t.den;
    const WideUint twice = WideUint::Product(2 * t.num, x.den) * y.den;
    const int order = Compare(sum, twice);
    return sx > 0 ? order : -order;
}

// Whether x is to be chosen over y, exactly: nearer, or as near and first by the ties' order.
bool Better(const Candidate& x, const Candidate& y, const Target& t) {
    if (const int order = CompareDistances(x, y, t); order != 0) {
        return order < 0;
    }
    if (x.connection != y.connection) {
        return x.connection == Connection::kSeries;
    }
    if (x.smaller != y.smaller) {
        return x.smaller > y.smaller;
    }
    return Compare(WideUint::Product(x.num, y.den), WideUint::Product(y.num, x.den)) < 0;
}

// A part of kParts as its series writes it: 3.3 kΩ is 33 and 2.
StandardValue ValueOf(std::size_t index) {
    return index == kLast ? StandardValue{10, 6}
                          : StandardValue{kE24[index % kE24.size()],
                                          static_cast<int>(index / kE24.size()) - 1};
}

// Every pair, in series and in parallel, sorted by its resistance in double, with an index by the
// double's leading bits (which grow with a positive double), so that the pairs around a value
// are found in a few steps. A search through the parts around the value, about forty pairs
// measured, took four to five times as long as a Calculate press's whole conversion floor; the
// table costs 0.5 MB, made at the first search in about 3 ms.
class PairTable {
public:
    PairTable() {
        m_entries.reserve(kParts.size() * (kParts.size() + 1));
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            for (std::size_t j = i; j < kParts.size(); ++j) {
                const auto a = static_cast<double>(kParts[i]);
                const auto b = static_cast<double>(kParts[j]);
                const auto smaller = static_cast<std::uint8_t>(i);
                const auto larger = static_cast<std::uint8_t>(j);
                m_entries.push_back({a + b, {}, Connection::kSeries, smaller, larger});
                m_entries.push_back({a * b / (a + b), {}, Connection::kParallel, smaller, larger});
            }
        }
        // Each pair's resistance as the panel shows it, worked out once with the table: a
        // division each, which took a tenth of the search's time.
        for (std::size_t k = 0; k < m_entries.size(); ++k) {
            m_entries[k].shown = Packed(At(k));
        }
        // And each part in the resistor code: written for each pair, the two took half as long
        // as the search.
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            m_codes[i].length = static_cast<std::uint8_t>(
                WriteResistorCode(ValueOf(i), std::span<char16_t>(m_codes[i].text)));
        }
        // Pairs of the same double in the order ties are broken in: series first, then the
        // larger smaller part. Pairs that tie exactly have the same double, so the first of them
        // to lie on the value exactly is the one to choose, and the search need not weigh the
        // others: a round value has a dozen such pairs.
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& x, const Entry& y) {
            if (x.value != y.value) {
                return x.value < y.value;
            }
            if (x.connection != y.connection) {
                return x.connection == Connection::kSeries;
            }
            return x.smaller > y.smaller;
        });
        // Where each key's pairs start, and after the last key the end.
        m_firstKey = KeyBits(m_entries.front().value);
        m_starts.assign(KeyBits(m_entries.back().value) - m_firstKey + 2, 0);
        std::size_t k = 0;
        for (std::size_t key = 0; key + 1 < m_starts.size(); ++key) {
            m_starts[key] = static_cast<std::uint32_t>(k);
            while (k < m_entries.size() && KeyBits(m_entries[k].value) - m_firstKey == key) {
                ++k;
            }
        }
        m_starts.back() = static_cast<std::uint32_t>(m_entries.size());
    }

    // The index of the first pair at or above x, for x within the table's values.
    std::size_t FirstAtOrAbove(double x) const {
        const std::size_t key = KeyBits(x) - m_firstKey;
        std::size_t k = m_starts[key];
        while (k < m_starts[key + 1] && m_entries[k].value < x) {
            ++k;
        }
        return k;
    }
    std::size_t Size() const { return m_entries.size(); }
    double Value(std::size_t k) const { return m_entries[k].value; }
    Candidate At(std::size_t k) const {
        const Entry& e = m_entries[k];
        return Make(k, e.connection, e.smaller, e.larger);
    }
    // A part in the resistor code.
    std::u16string_view Code(std::size_t part) const {
        return {m_codes[part].text.data(), m_codes[part].length};
    }
    // The pair's resistance rounded to six significant digits, in tenths of an ohm.
    Decimal Shown(std::size_t k) const {
        const ShownValue& shown = m_entries[k].shown;
        return {shown.digits, shown.exponent};
    }

private:
    // Six digits and a small exponent, in the room the entry has beside its double.
    struct ShownValue {
        std::uint32_t digits = 0;
        std::int8_t exponent = 0;
    };
    static ShownValue Packed(const Candidate& c) {
        const Decimal d = RoundedFraction(c.num, c.den, -1, 6);
        return {d.digits, static_cast<std::int8_t>(d.exponent)};
    }
    struct Entry {
        double value;
        ShownValue shown;
        Connection connection;
        std::uint8_t smaller;
        std::uint8_t larger;
    };
    // 256 keys an octave: a few pairs a key.
    static std::size_t KeyBits(double x) {
        return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(x) >> 44);
    }

    struct CodeText {
        std::array<char16_t, kResistorCodeRoom> text;
        std::uint8_t length;
    };
    std::vector<Entry> m_entries;
    std::array<CodeText, kParts.size()> m_codes{};
    std::vector<std::uint32_t> m_starts;
    std::size_t m_firstKey = 0;
};

const PairTable& Pairs() {
    static const PairTable table;
    return table;
}

// How far the pair lies from the target, in tenths of a percent, rounded half away from zero.
int TenthsOf(const Candidate& c, const Target& t) {
    const WideUint pair = WideUint::Product(c.num, t.den);
    const WideUint target = WideUint::Product(t.num, c.den);
    const bool above = pair >= target;
    const WideUint difference = above ? pair - target : target - pair;
    const std::uint64_t den = target.low;  // below 10^9 x 2 x 10^8
    const WideQuotient q = Divide(difference * 1000, den);
    const auto tenths = static_cast<int>(q.quotient + (2 * q.remainder >= den ? 1 : 0));
    return above ? tenths : -tenths;
}

}  // namespace

std::optional<StandardPair> BestStandardPair(Decimal ohms) {
    if (ohms.digits == 0 || ohms.digits >= 1000000000 || !IsInStandardRange(ohms)) {
        return std::nullopt;
    }
    // In tenths of an ohm: digits x 10^(exponent + 1).
    Target t;
    t.num = ohms.digits;
    for (int e = ohms.exponent + 1; e > 0; --e) {
        t.num *= 10;
    }
    for (int e = ohms.exponent + 1; e < 0; ++e) {
        t.den *= 10;
    }
    t.value = static_cast<double>(t.num) / static_cast<double>(t.den);

    // The pairs on either side of t in double, and then every pair within the doubles' rounding
    // of the nearer of them: one of those is the nearest exactly, and the rest may tie with it.
    // The margin is far more than the rounding of any pair's double and far less than a step of
    // the target's nine digits.
    const PairTable& pairs = Pairs();
    const std::size_t above = pairs.FirstAtOrAbove(t.value);  // 10 Ω to 2 x 10^8 inside 5 to 2e8
    const double nearest = std::min(above > 0 ? t.value - pairs.Value(above - 1) : 1e300,
                                    above < pairs.Size() ? pairs.Value(above) - t.value : 1e300);
    const double within = nearest + t.value * 1e-10;
    std::size_t first = above;
    while (first > 0 && t.value - pairs.Value(first - 1) <= within) {
        --first;
    }
    std::size_t last = above;
    while (last < pairs.Size() && pairs.Value(last) - t.value <= within) {
        ++last;
    }
    Candidate best = pairs.At(first);
    best.side = SideOf(best, t);
    for (std::size_t k = first + 1; k < last; ++k) {
        // Behind a pair exactly on the value, one of the same double is an exact tie that loses
        // by the table's order, or lies off the value.
        if (best.side == 0 && pairs.Value(k) == pairs.Value(best.entry)) {
            continue;
        }
        Candidate c = pairs.At(k);
        c.side = SideOf(c, t);
        if (Better(c, best, t)) {
            best = c;
        }
    }

    StandardPair pair;
    pair.connection = best.connection;
    pair.smaller = ValueOf(best.smaller);
    pair.larger = ValueOf(best.larger);
    pair.value = pairs.Shown(best.entry);  // in tenths of an ohm
    pair.smallerCode = pairs.Code(best.smaller);
    pair.largerCode = pairs.Code(best.larger);
    pair.tenths = TenthsOf(best, t);
    return pair;
}

namespace {

// A value of the pair's, from 1 Ω up, in tenths of an ohm: digits x 10^(exponent + 1).
std::uint64_t TenthsOfAnOhm(const StandardValue& value) {
    const int power = value.exponent + 1;
    return power >= 0 ? value.digits * kPowersOfTen[static_cast<std::size_t>(power)]
                      : value.digits / kPowersOfTen[static_cast<std::size_t>(-power)];
}

}  // namespace

PowerShare SmallerPartShare(const StandardPair& pair) {
    const std::uint64_t a = TenthsOfAnOhm(pair.smaller);
    const std::uint64_t b = TenthsOfAnOhm(pair.larger);
    return {pair.connection == Connection::kSeries ? a : b, a + b};
}

PowerShare LargerPartShare(const StandardPair& pair) {
    const std::uint64_t a = TenthsOfAnOhm(pair.smaller);
    const std::uint64_t b = TenthsOfAnOhm(pair.larger);
    return {pair.connection == Connection::kSeries ? b : a, a + b};
}
