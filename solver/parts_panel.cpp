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

// Room for any one placeholder of the panel's sentences but a whole line put into another.
std::size_t ArgRoom(const ModelWords& words, const PartsWords& partsWords) {
    std::size_t room = std::max(ValueArgRoom(words), 2 * kResistorCodeRoom + 3);
    for (const SplitMessage& colour : partsWords.colours) {
        room = std::max(room, colour.Text().size());
    }
    for (const std::u16string& rating : partsWords.partRatings) {
        room = std::max(room, rating.size());
    }
    return room;
}

// The room the longest panel takes: three nearest values, each with the next one up, a pair and
// a rating, or the line that says none is sold or the hint, and the line feeds between them.
std::size_t PanelRoom(const ModelWords& words, const PartsWords& partsWords) {
    const std::size_t arg = ArgRoom(words, partsWords);
    std::size_t nearest = 0;
    for (const auto* lines : {&partsWords.nearestLines, &partsWords.nearestCurrentLines}) {
        for (const SplitMessage& line : *lines) {
            nearest = std::max(nearest, line.Room(arg));
        }
    }
    const std::size_t pair = std::max(
        {partsWords.pair.Room(arg), partsWords.pairEach.Room(arg), partsWords.pairBoth.Room(arg)});
    std::size_t rating = 0;
    for (const std::u16string& sentence : words.ratingPanel) {
        rating = std::max(rating, sentence.size());
    }
    const std::size_t none = std::max(partsWords.notSold.Room(arg), partsWords.hint.Room(arg));
    return 3 * (nearest + partsWords.keepsUnder.Room(arg)) + pair + rating + none + 4;
}

char16_t* WritePairAt(char16_t* to, const StandardPair& pair) {
    to = CopyShort(pair.smallerCode, to);
    to = CopyShort(pair.connection == Connection::kSeries ? u" + "sv : u" \u2225 "sv, to);
    return CopyShort(pair.largerCode, to);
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

// A nearest value of a series of kPanelSeries, as its line names it.
struct Nearest {
    std::size_t series;
    StandardValue value;
    int tenths;
};

// Writes the line of a nearest value at to, and returns where it ends: the series, the value,
// how far it lies, the current it draws, and its colours; where it draws more than was set, the
// series' next value up, which draws less.
char16_t* WriteNearestAt(char16_t* to, const Nearest& n, const std::optional<SetCurrent>& current,
                         const PartCurrent& drawn, const ModelWords& words,
                         const PartsWords& partsWords, ColourBands& bands) {
    const DecimalMark mark = words.mark;
    const int number = kPanelSeries[n.series].number;
    WriteBands(n.value, number, bands);
    // The colours after the current, where there is one.
    const std::size_t firstColour = current ? 4 : 3;
    const SplitMessage& line =
        current ? partsWords.nearestCurrentLines[n.series] : partsWords.nearestLines[n.series];
    const auto writeLine = [&](char16_t* at) {
        return line.WriteAt(at, [&](char16_t* arg, std::size_t index) -> char16_t* {
            switch (index) {
                case 1:
                    return words.standardValues.WriteAt(arg, n.value);
                case 2:
                    return words.deviations.WriteAt(arg, n.tenths);
                case 3:
                    if (current) {
                        return WriteValueAt(arg, drawn.current, kUnitAmps, mark);
                    }
                    break;
                default:
                    break;
            }
            if (index - firstColour < bands.count) {
                const BandColour colour = bands.colours[index - firstColour];
                return partsWords.colours[static_cast<std::size_t>(colour)].CopyTextAt(arg);
            }
            return nullptr;
        });
    };
    if (!drawn.drawsMore) {
        return writeLine(to);
    }
    const StandardValue up = NextStandardAbove(n.value, number);
    const Decimal upCurrent = CurrentThrough(current->volts, up, current->amps);
    return partsWords.keepsUnder.WriteAt(to, [&](char16_t* arg, std::size_t index) -> char16_t* {
        switch (index) {
            case 0:
                return writeLine(arg);
            case 1:
                return words.standardValues.WriteAt(arg, up);
            case 2:
                return WriteValueAt(arg, current->amps, kUnitAmps, mark);
            case 3:
                return WriteValueAt(arg, upCurrent, kUnitAmps, mark);
            default:
                return nullptr;
        }
    });
}

// Writes the line of the best pair at to, with the rating of each part for the power where there
// is one, and returns where it ends.
char16_t* WritePairLineAt(char16_t* to, const StandardPair& pair, Decimal watts,
                          const ModelWords& words, const PartsWords& partsWords) {
    const PowerShare smaller = SmallerPartShare(pair);
    const PowerShare larger = LargerPartShare(pair);
    const std::optional<std::size_t> first = PowerRatingOf(watts, smaller.part, smaller.whole);
    const std::optional<std::size_t> second = PowerRatingOf(watts, larger.part, larger.whole);
    const bool rated = first && second;
    const bool both = rated && *first != *second;
    const SplitMessage& line = both    ? partsWords.pairBoth
                               : rated ? partsWords.pairEach
                                       : partsWords.pair;
    return line.WriteAt(to, [&](char16_t* arg, std::size_t index) -> char16_t* {
        switch (index) {
            case 0:
                return WritePairAt(arg, pair);
            case 1:
                return WriteValueAt(arg, pair.value, kUnitOhms, words.mark);
            case 2:
                return words.deviations.WriteAt(arg, pair.tenths);
            case 3:
                return rated ? CopyShort(partsWords.partRatings[*first], arg) : nullptr;
            case 4:
                return both ? CopyShort(partsWords.partRatings[*second], arg) : nullptr;
            default:
                return nullptr;
        }
    });
}

}  // namespace

PartsPanel::PartsPanel(const ModelWords& words, const PartsWords& partsWords)
    : m_text(PanelRoom(words, partsWords), u'\0') {}

void PartsPanel::Write(const ModelWords& words, const PartsWords& partsWords,
                       const FieldStates& fields) {
    const FieldState& ohmsField = ForField(fields, Field::kOhms);
    const FieldState& wattsField = ForField(fields, Field::kWatts);
    const Decimal ohms = ohmsField.Shown();
    const Decimal watts = wattsField.Shown();
    const std::optional<StandardParts>& parts = ReadoutOf(words, Field::kOhms, ohmsField).parts;
    const std::optional<std::size_t> rating = ReadoutOf(words, Field::kWatts, wattsField).rating;

    char16_t* const begin = m_text.data();
    char16_t* to = begin;
    std::array<std::size_t, 5> starts{};
    m_count = 0;
    const auto startLine = [&] {
        if (m_count > 0) {
            *to++ = u'\n';
        }
        starts[m_count] = static_cast<std::size_t>(to - begin);
    };
    // Where the line names no one resistor, no bands.
    const auto endLine = [&](bool named) {
        if (!named) {
            m_lines[m_count].bands.count = 0;
        }
        ++m_count;
    };

    if (parts) {
        const std::optional<SetCurrent> current = SetCurrentOf(fields);
        const Nearest nearest[] = {{0, parts->e12, parts->e12Tenths},
                                   {1, parts->e24, parts->e24Tenths},
                                   {2, parts->e96, parts->e96Tenths}};
        // The current each part draws, worked out once for a part that two series share: the
        // nearest of E12 is often the nearest of E24 too.
        PartCurrent drawn;
        StandardValue drawnBy;
        for (const Nearest& n : nearest) {
            if (current &&
                (n.value.digits != drawnBy.digits || n.value.exponent != drawnBy.exponent)) {
                // Field by field: assigned whole, the current was put together in memory half by
                // half and read back at once, which waits for both writes.
                const int compared = CompareCurrent(current->volts, n.value, current->amps);
                const Decimal through =
                    CurrentDigits(current->volts, n.value, current->amps, compared);
                drawn.current.digits = through.digits;
                drawn.current.exponent = through.exponent;
                drawn.drawsMore = compared > 0;
                drawnBy = n.value;
            }
            startLine();
            to = WriteNearestAt(to, n, current, drawn, words, partsWords, m_lines[m_count].bands);
            endLine(true);
        }
        // A pair only where the nearest single E24 value is not already exact.
        if (parts->e24Tenths != 0) {
            if (const std::optional<StandardPair> pair = BestStandardPair(ohms)) {
                startLine();
                to = WritePairLineAt(to, *pair, watts, words, partsWords);
                endLine(false);
            }
        }
    } else if (ohms.digits != 0) {
        // Resistors of the standard series are not sold at that value.
        startLine();
        to = partsWords.notSold.WriteAt(to, [&](char16_t* arg, std::size_t index) -> char16_t* {
            return index == 0 ? WriteValueAt(arg, ohms, kUnitOhms, words.mark) : nullptr;
        });
        endLine(false);
    }
    if (rating) {
        startLine();
        to = CopyShort(words.ratingPanel[*rating], to);
        endLine(false);
    }
    if (m_count == 0) {
        startLine();
        to = partsWords.hint.CopyTextAt(to);
        endLine(false);
    }
    m_length = static_cast<std::size_t>(to - begin);
    for (std::size_t i = 0; i < m_count; ++i) {
        const std::size_t end = i + 1 < m_count ? starts[i + 1] - 1 : m_length;
        m_lines[i].text = Text().substr(starts[i], end - starts[i]);
    }
}
