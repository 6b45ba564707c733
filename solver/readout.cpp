#include "readout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

using namespace std::string_view_literals;

namespace {

// Appends what a writer of quantity_writer.h writes into room for kWrittenRoom and more.
template <class Write>
void AppendWritten(std::u16string& out, std::size_t room, const Write& write) {
    const std::size_t start = out.size();
    out.resize(start + kWrittenRoom + room);
    out.resize(start + write(std::span<char16_t>(out).subspan(start)));
}

// Writes how far a standard value lies from the value, in percent of it with one decimal:
// "+3.3 %", "\u22120.8 %", or the word for exact where that rounds to nothing. Written straight
// into place: digits copied on from a buffer just written would wait for each write to land.
// Returns where it ends; the longest has ten digits, with a sign, a mark and " %".
char16_t* WriteDeviation(char16_t* to, int tenths, char16_t decimalMark,
                         std::u16string_view exact) {
    if (tenths == 0) {
        return std::copy(exact.begin(), exact.end(), to);
    }
    const unsigned magnitude =
        tenths > 0 ? static_cast<unsigned>(tenths) : static_cast<unsigned>(-(tenths + 1)) + 1u;
    *to++ = tenths > 0 ? u'+' : u'\u2212';
    unsigned whole = magnitude / 10;
    std::size_t wholeDigits = 1;
    for (unsigned rest = whole / 10; rest != 0; rest /= 10) {
        ++wholeDigits;
    }
    to += wholeDigits;
    for (std::size_t i = 1; i <= wholeDigits; ++i) {
        to[-static_cast<std::ptrdiff_t>(i)] = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
    }
    *to++ = decimalMark;
    *to++ = static_cast<char16_t>(u'0' + magnitude % 10);
    *to++ = u' ';
    *to++ = u'%';
    return to;
}

// Appends the nearest standard resistors to a resistance, after "; ", where they are sold.
void WriteResistorParts(const ModelWords& words, Decimal shown, std::u16string& out) {
    const std::optional<StandardParts> parts = StandardPartsOf(shown);
    if (!parts) {
        return;
    }
    // Each number on its own, so that none goes through memory: a value put together from halves
    // just written one by one would wait for each write.
    const std::uint32_t e24Digits = parts->e24.digits;
    const int e24Exponent = parts->e24.exponent;
    const int e24Tenths = parts->e24Tenths;
    const std::uint32_t e96Digits = parts->e96.digits;
    const int e96Exponent = parts->e96.exponent;
    const int e96Tenths = parts->e96Tenths;
    const std::u16string_view exact = words.exact.Text();
    const DecimalMark mark = words.mark;
    constexpr std::size_t kValueRoom = kWrittenRoom + kUnitOhms.size();
    constexpr std::size_t kDeviationRoom = 24;
    out += u"; "sv;
    // Written straight into their places in the sentence.
    words.standardValues.WriteEach(
        out, std::max({kValueRoom, kDeviationRoom, exact.size()}),
        [=](char16_t* to, std::size_t arg) -> char16_t* {
            switch (arg) {
                case 0:
                    return to + WriteDecimal({e24Digits, e24Exponent}, kUnitOhms,
                                             std::span<char16_t>(to, kValueRoom), mark);
                case 1:
                    return WriteDeviation(to, e24Tenths, mark.Character(), exact);
                case 2:
                    return to + WriteDecimal({e96Digits, e96Exponent}, kUnitOhms,
                                             std::span<char16_t>(to, kValueRoom), mark);
                case 3:
                    return WriteDeviation(to, e96Tenths, mark.Character(), exact);
                default:
                    return nullptr;
            }
        });
}

// Ends a readout whose text holds the value alone, written or empty: the word for unknown where
// there is none, else the parts to buy for the value as the field shows it; and for a stale
// result the sentence that marks it.
void FinishReadout(const ModelWords& words, Field field, Decimal shown, bool stale,
                   ReadoutText& readout) {
    std::u16string& text = readout.text;
    readout.rating.reset();
    readout.stale.clear();
    if (text.empty()) {
        text = words.unknown.Text();
        readout.valueLength = text.size();
    } else {
        readout.valueLength = text.size();
        if (shown.digits != 0 && field == Field::kOhms) {
            WriteResistorParts(words, shown, text);
        } else if (shown.digits != 0 && field == Field::kWatts) {
            readout.rating = PowerRatingOf(shown);
            if (readout.rating) {
                text += words.ratingParts[*readout.rating];
            }
        }
    }
    readout.partsLength = text.size() - readout.valueLength;
    if (stale) {
        words.fromBefore.AppendTo(readout.stale, {std::u16string_view(text)});
    }
    readout.made = true;
}

}  // namespace

const ReadoutText& ReadoutOf(const ModelWords& words, Field field, const FieldState& state) {
    ReadoutText& readout = state.readout;
    if (readout.made) {
        return readout;
    }
    const std::u16string_view unit = InfoOf(field).unit;
    const DecimalMark mark = words.mark;
    readout.text.clear();
    AppendWritten(readout.text, unit.size(), [&](std::span<char16_t> room) {
        return state.users && state.reading.digits != 0
                   ? WriteDecimal({state.reading.digits, state.reading.exponent}, unit, room, mark)
                   : WriteEngineering(state.Value(), unit, room, mark);
    });
    FinishReadout(words, field, state.Shown(), state.IsStale(), readout);
    return readout;
}

void WriteSolved(const ModelWords& words, Field field, float solved, FieldState& state) {
    const std::u16string_view unit = InfoOf(field).unit;
    ReadoutText& readout = state.readout;
    // Written in place; both strings keep their room from press to press.
    readout.text.resize(kWrittenRoom + unit.size());
    state.written.resize(kWrittenRoom + unit.size());
    const WrittenResult written =
        WriteResult(solved, unit, state.written, readout.text, words.mark);
    readout.text.resize(written.readoutLength);
    state.written.resize(written.textLength);
    state.solved = solved;
    state.shown = written.shown;
    state.users = false;
    state.stale = false;
    state.typed.clear();
    state.reading = QuantityReading{};
    FinishReadout(words, field, state.shown, false, readout);
}
