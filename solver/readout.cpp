#include "readout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "no_break.h"

using namespace std::string_view_literals;

namespace {

// Appends what a writer of quantity_writer.h writes into room for kWrittenRoom and more.
template <class Write>
void AppendWritten(std::u16string& out, std::size_t room, const Write& write) {
    const std::size_t start = out.size();
    out.resize(start + kWrittenRoom + room);
    out.resize(start + write(std::span<char16_t>(out).subspan(start)));
}

// Copies a text of a few characters: a call to the C library's memmove for each would cost more
// than the copy.
char16_t* CopyShort(const std::u16string& text, char16_t* to) {
    for (const char16_t c : text) {
        *to++ = c;
    }
    return to;
}

// Appends the nearest standard resistors to a resistance where they are sold; returns whether
// there were any.
bool AppendResistorParts(const ModelWords& words, Decimal shown, std::u16string& out) {
    const std::optional<StandardParts> parts = StandardPartsOf(shown);
    if (!parts) {
        return false;
    }
    // Each number on its own, so that none goes through memory: a value put together from halves
    // just written one by one would wait for each write.
    const std::uint32_t e24Digits = parts->e24.digits;
    const int e24Exponent = parts->e24.exponent;
    const int e24Tenths = parts->e24Tenths;
    const std::uint32_t e96Digits = parts->e96.digits;
    const int e96Exponent = parts->e96.exponent;
    const int e96Tenths = parts->e96Tenths;
    const DecimalMark mark = words.mark;
    constexpr std::size_t kValueRoom = kWrittenRoom + kUnitOhms.size();
    const std::size_t room =
        std::max({kValueRoom, words.percent.Room(kDeviationNumberRoom), words.exact.Text().size()});
    const auto resistance = [mark](char16_t* to, std::uint32_t digits, int exponent) {
        char16_t* const end = to + WriteDecimal({digits, exponent}, kUnitOhms,
                                                std::span<char16_t>(to, kValueRoom), mark);
        KeepNumberWithUnit(to, end);
        return end;
    };
    // Written straight into their places in the sentence.
    words.standardParts.WriteEach(out, room, [&](char16_t* to, std::size_t arg) -> char16_t* {
        switch (arg) {
            case 0:
                return resistance(to, e24Digits, e24Exponent);
            case 1:
                return WriteDeviation(to, e24Tenths, words);
            case 2:
                return resistance(to, e96Digits, e96Exponent);
            case 3:
                return WriteDeviation(to, e96Tenths, words);
            default:
                return nullptr;
        }
    });
    return true;
}

// Ends a readout whose text holds the value alone, written or empty: the word for unknown where
// there is none, else the parts to buy for the value as the field shows it; every number kept
// with its unit; and for a stale result the sentence that marks it.
void FinishReadout(const ModelWords& words, Field field, Decimal shown, bool stale,
                   ReadoutText& readout) {
    std::u16string& text = readout.text;
    readout.rating.reset();
    readout.stale.clear();
    readout.partsStart = 0;
    if (text.empty()) {
        text = ForField(words.unknown, field).Text();
        readout.valueLength = text.size();
    } else {
        readout.valueLength = text.size();
        const std::u16string& separator = words.partsSeparator.Text();
        if (shown.digits != 0 && field == Field::kOhms) {
            text += separator;
            if (AppendResistorParts(words, shown, text)) {
                readout.partsStart = readout.valueLength + separator.size();
            } else {
                text.resize(readout.valueLength);
            }
        } else if (shown.digits != 0 && field == Field::kWatts) {
            readout.rating = PowerRatingOf(shown);
            if (readout.rating) {
                // Already kept with its unit.
                text += words.ratingParts[*readout.rating];
                readout.partsStart = readout.valueLength + separator.size();
            }
        }
        // The parts keep their numbers with their units as they are written.
        KeepNumberWithUnit(text.data(), text.data() + readout.valueLength);
    }
    if (stale) {
        readout.stale = text;
        readout.stale += u". "sv;
        readout.stale += words.stale.Text();
    }
    readout.made = true;
}

}  // namespace

// Written straight into place: digits copied on from a buffer just written would wait for each
// write to land.
char16_t* WriteDeviation(char16_t* to, int tenths, const ModelWords& words) {
    if (tenths == 0) {
        const std::u16string& exact = words.exact.Text();
        return std::copy(exact.begin(), exact.end(), to);
    }
    to = CopyShort(words.percentBefore, to);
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
    *to++ = words.mark.Character();
    *to++ = static_cast<char16_t>(u'0' + magnitude % 10);
    return CopyShort(words.percentAfter, to);
}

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
