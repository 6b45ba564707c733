#include "parts_panel.h"

#include <algorithm>
#include <optional>

#include "best_pair.h"
#include "no_break.h"
#include "part_current.h"
#include "quantity_writer.h"
#include "readout.h"
#include "resistor_code.h"
#include "standard_values.h"

using namespace std::string_view_literals;

namespace {

// What a line's placeholder stands for: a text copied, or a value written straight into place,
// which costs no copy and no room of its own: the panel is written again after every change.
struct Arg {
    enum class Kind { kText, kDecimal, kDeviation, kPair };
    Kind kind = Kind::kText;
    std::u16string_view text;            // kText
    Decimal decimal;                     // kDecimal, with its unit in text
    int tenths = 0;                      // kDeviation
    const StandardPair* pair = nullptr;  // kPair, in the resistor code

    static Arg Text(std::u16string_view t) { return {Kind::kText, t, {}, 0, nullptr}; }
    static Arg Value(Decimal d, std::u16string_view unit) {
        return {Kind::kDecimal, unit, d, 0, nullptr};
    }
    static Arg Deviation(int t) { return {Kind::kDeviation, {}, {}, t, nullptr}; }
    static Arg Pair(const StandardPair& p) { return {Kind::kPair, {}, {}, 0, &p}; }
};

// Room for any value, deviation or pair; a text takes its own length.
constexpr std::size_t kValueRoom = kWrittenRoom + 8;

// Fills the line's sentence with the args, each value kept with its unit.
void WriteLine(std::u16string& out, const SplitMessage& line, std::span<const Arg> args,
               const ModelWords& words) {
    const DecimalMark mark = words.mark;
    std::size_t room =
        std::max({kValueRoom, words.percent.Room(kDeviationNumberRoom), words.exact.Text().size()});
    for (const Arg& arg : args) {
        room = std::max(room, arg.text.size());
    }
    line.WriteEach(out, room, [&](char16_t* to, std::size_t index) -> char16_t* {
        if (index >= args.size()) {
            return nullptr;
        }
        const Arg& arg = args[index];
        char16_t* end = to;
        switch (arg.kind) {
            case Arg::Kind::kText:
                return std::copy(arg.text.begin(), arg.text.end(), to);
            case Arg::Kind::kDecimal:
                end = to + WriteDecimal(arg.decimal, arg.text, std::span<char16_t>(to, kValueRoom),
                                        mark);
                break;
            case Arg::Kind::kDeviation:
                end = WriteDeviation(to, arg.tenths, words);
                break;
            case Arg::Kind::kPair: {
                const StandardPair& p = *arg.pair;
                end = to + WriteResistorCode(p.smaller, std::span<char16_t>(to, kResistorCodeRoom));
                const std::u16string_view sign =
                    p.connection == Connection::kSeries ? u" + "sv : u" \u2225 "sv;
                end = std::copy(sign.begin(), sign.end(), end);
                end += WriteResistorCode(p.larger, std::span<char16_t>(end, kResistorCodeRoom));
                return end;
            }
        }
        // The number kept with its unit, in place.
        return WriteValue(to, std::u16string_view(to, static_cast<std::size_t>(end - to)), u'\0');
    });
}

// The user set a current, and the Ohms field holds what was solved from it: the panel names the
// current each nearest part draws at the Volts shown.
struct SetCurrent {
    Decimal volts;
    Decimal amps;
};

std::optional<SetCurrent> SetCurrentOf(const FieldStates& fields) {
    const FieldState& ohms = ForField(fields, Field::kOhms);
    const FieldState& amps = ForField(fields, Field::kAmps);
    // A result beside a typed current was solved from it; a stale one no more.
    if (!ohms.IsResult() || ohms.IsStale() || !amps.IsKnown()) {
        return std::nullopt;
    }
    const Decimal v = ForField(fields, Field::kVolts).Shown();
    const Decimal i = amps.Shown();
    if (v.digits == 0 || i.digits == 0) {
        return std::nullopt;
    }
    return SetCurrent{v, i};
}

// The rating a part of a pair needs, as its line names it: "1/4 W", or above every rating.
void AppendRating(std::u16string& out, const PartsWords& words, std::size_t rating) {
    if (rating < kPowerRatings.size()) {
        out += NoBreakValue(kPowerRatings[rating].written);
    } else {
        words.above.AppendTo(out, {NoBreakValue(kPowerRatings.back().written)});
    }
}

}  // namespace

void PartsPanel::StartLine() {
    if (m_count > 0) {
        m_text += u'\n';
    }
    m_starts[m_count] = m_text.size();
}

void PartsPanel::EndLine(const ColourBands& bands) {
    m_lines[m_count].bands = bands;
    ++m_count;
}

void PartsPanel::Write(const ModelWords& words, const PartsWords& partsWords,
                       const FieldStates& fields) {
    m_text.clear();
    m_count = 0;
    const Decimal ohms = ForField(fields, Field::kOhms).Shown();
    const Decimal watts = ForField(fields, Field::kWatts).Shown();

    if (ohms.digits != 0 && !IsInStandardRange(ohms)) {
        StartLine();
        const Arg value = Arg::Value(ohms, kUnitOhms);
        WriteLine(m_text, partsWords.notSold, {&value, 1}, words);
        EndLine({});
    } else if (const std::optional<StandardParts> parts = StandardPartsOf(ohms)) {
        const std::optional<SetCurrent> current = SetCurrentOf(fields);
        struct Nearest {
            std::u16string_view series;
            int number;
            StandardValue value;
            int tenths;
        };
        const Nearest nearest[] = {{u"E12", 12, parts->e12, parts->e12Tenths},
                                   {u"E24", 24, parts->e24, parts->e24Tenths},
                                   {u"E96", 96, parts->e96, parts->e96Tenths}};
        for (const Nearest& n : nearest) {
            const ColourBands bands = BandsOf(n.value, n.number);
            const std::size_t five = bands.count == 5 ? 1 : 0;
            // The series, the value, how far it lies, the current it draws, and the colours.
            std::array<Arg, 9> args;
            std::size_t count = 0;
            args[count++] = Arg::Text(n.series);
            args[count++] = Arg::Value({n.value.digits, n.value.exponent}, kUnitOhms);
            args[count++] = Arg::Deviation(n.tenths);
            if (current) {
                args[count++] =
                    Arg::Value(CurrentThrough(current->volts, n.value, current->amps), kUnitAmps);
            }
            for (const BandColour colour : bands.View()) {
                args[count++] =
                    Arg::Text(partsWords.colours[static_cast<std::size_t>(colour)].Text());
            }
            const SplitMessage& line = current ? partsWords.nearestCurrentWithBands[five]
                                               : partsWords.nearestWithBands[five];
            StartLine();
            if (!current || !DrawsMoreThan(current->volts, n.value, current->amps)) {
                WriteLine(m_text, line, {args.data(), count}, words);
                EndLine(bands);
                continue;
            }
            // Where it draws more than was set, the series' next value up, which draws less.
            m_line.clear();
            WriteLine(m_line, line, {args.data(), count}, words);
            const StandardValue up = NextStandardAbove(n.value, n.number);
            const Arg keeps[] = {
                Arg::Text(m_line), Arg::Value({up.digits, up.exponent}, kUnitOhms),
                Arg::Value(current->amps, kUnitAmps),
                Arg::Value(CurrentThrough(current->volts, up, current->amps), kUnitAmps)};
            WriteLine(m_text, partsWords.keepsUnder, keeps, words);
            EndLine(bands);
        }
        // A pair only where the nearest single E24 value is not already exact.
        if (parts->e24Tenths != 0) {
            if (const std::optional<StandardPair> pair = BestStandardPair(ohms)) {
                const PowerShare smaller = SmallerPartShare(*pair);
                const PowerShare larger = LargerPartShare(*pair);
                const std::optional<std::size_t> first =
                    PowerRatingOf(watts, smaller.part, smaller.whole);
                const std::optional<std::size_t> second =
                    PowerRatingOf(watts, larger.part, larger.whole);
                std::array<Arg, 5> args = {Arg::Pair(*pair), Arg::Value(pair->value, kUnitOhms),
                                           Arg::Deviation(pair->tenths)};
                std::size_t count = 3;
                const SplitMessage* line = &partsWords.pair;
                m_line.clear();
                if (first && second) {
                    AppendRating(m_line, partsWords, *first);
                    const std::size_t split = m_line.size();
                    line = &partsWords.pairEach;
                    if (*first != *second) {
                        AppendRating(m_line, partsWords, *second);
                        line = &partsWords.pairBoth;
                    }
                    const std::u16string_view ratings(m_line);
                    args[count++] = Arg::Text(ratings.substr(0, split));
                    if (*first != *second) {
                        args[count++] = Arg::Text(ratings.substr(split));
                    }
                }
                StartLine();
                WriteLine(m_text, *line, {args.data(), count}, words);
                EndLine({});
            }
        }
    }
    if (const std::optional<std::size_t> rating = PowerRatingOf(watts)) {
        StartLine();
        m_text += words.ratingPanel[*rating];
        EndLine({});
    }
    if (m_count == 0) {
        StartLine();
        m_text += partsWords.hint.Text();
        EndLine({});
    }
    // The views once the text has stopped growing.
    for (std::size_t i = 0; i < m_count; ++i) {
        const std::size_t end = i + 1 < m_count ? m_starts[i + 1] - 1 : m_text.size();
        m_lines[i].text = std::u16string_view(m_text).substr(m_starts[i], end - m_starts[i]);
    }
}
