#include "readout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "no_break.h"

namespace {

// What comes between a stale result's readout and the sentence that marks it.
constexpr std::u16string_view kBeforeStale = u". ";

// The room the longest readout these words write takes: a value and its parts, or the word for
// unknown, then what marks it stale.
std::size_t ReadoutRoom(const ModelWords& words) {
    std::size_t parts = words.standardParts.Room(ValueArgRoom(words));
    for (const std::u16string& rating : words.ratingParts) {
        parts = std::max(parts, rating.size());
    }
    std::size_t room = kValueRoom + words.partsSeparator.Text().size() + parts;
    for (const SplitMessage& unknown : words.unknown) {
        room = std::max(room, unknown.Text().size());
    }
    return room + kBeforeStale.size() + words.stale.Text().size();
}

// Makes the readout's room, where it has none yet: once a field, and again after a Clear.
void MakeRoom(const ModelWords& words, ReadoutText& readout) {
    if (readout.room.empty()) {
        readout.room.resize(ReadoutRoom(words));
    }
}

// Writes the nearest standard resistors to a resistance at to, and returns where they end.
char16_t* WriteResistorParts(const ModelWords& words, const StandardParts& parts, char16_t* to) {
    // Each number on its own, so that none goes through memory: a value put together from halves
    // just written one by one would wait for each write.
    const std::uint32_t e24Digits = parts.e24.digits;
    const int e24Exponent = parts.e24.exponent;
    const int e24Tenths = parts.e24Tenths;
    const std::uint32_t e96Digits = parts.e96.digits;
    const int e96Exponent = parts.e96.exponent;
    const int e96Tenths = parts.e96Tenths;
    const auto resistance = [&words](char16_t* at, std::uint32_t digits, int exponent) {
        return words.standardValues.WriteAt(at, {digits, exponent});
    };
    // Written straight into their places in the sentence.
    return words.standardParts.WriteAt(to, [&](char16_t* at, std::size_t arg) -> char16_t* {
        switch (arg) {
            case 0:
                return resistance(at, e24Digits, e24Exponent);
            case 1:
                return words.deviations.WriteAt(at, e24Tenths);
            case 2:
                return resistance(at, e96Digits, e96Exponent);
            case 3:
                return words.deviations.WriteAt(at, e96Tenths);
            default:
                return nullptr;
        }
    });
}

// Ends a readout whose room holds the value alone, written or none: the word for unknown where
// there is none, else the parts to buy for the value as the field shows it; every number kept
// with its unit; and for a stale result the sentence that marks it.
void FinishReadout(const ModelWords& words, Field field, Decimal shown, bool stale,
                   ReadoutText& readout) {
    char16_t* const begin = readout.room.data();
    char16_t* to = begin + readout.valueLength;
    readout.staleLength = 0;
    readout.partsStart = 0;
    // What to buy for the value as the field shows it, kept for the panel, which names it too.
    readout.parts.reset();
    readout.rating.reset();
    if (shown.digits != 0 && field == Field::kOhms) {
        readout.parts = StandardPartsOf(shown);
    } else if (shown.digits != 0 && field == Field::kWatts) {
        readout.rating = PowerRatingOf(shown);
    }
    if (readout.valueLength == 0) {
        to = CopyShort(ForField(words.unknown, field).Text(), begin);
        readout.valueLength = static_cast<std::size_t>(to - begin);
    } else {
        // The parts keep their numbers with their units as they are written.
        KeepNumberWithUnit(begin, to);
        const std::size_t separator = words.partsSeparator.Text().size();
        if (readout.parts) {
            to = CopyShort(words.partsSeparator.Text(), to);
            to = WriteResistorParts(words, *readout.parts, to);
            readout.partsStart = readout.valueLength + separator;
        } else if (readout.rating) {
            // Composed once with its separator, and already kept with its unit.
            to = CopyShort(words.ratingParts[*readout.rating], to);
            readout.partsStart = readout.valueLength + separator;
        }
    }
    readout.length = static_cast<std::size_t>(to - begin);
    if (stale) {
        to = CopyShort(kBeforeStale, to);
        to = CopyShort(words.stale.Text(), to);
        readout.staleLength = static_cast<std::size_t>(to - begin);
    }
    readout.made = true;
}

}  // namespace

void MakeReadout(const ModelWords& words, Field field, const FieldState& state) {
    ReadoutText& readout = state.readout;
    MakeRoom(words, readout);
    const std::u16string_view unit = InfoOf(field).unit;
    const DecimalMark mark = words.mark;
    const std::span<char16_t> room(readout.room.data(), kValueRoom);
    readout.valueLength =
        state.users && state.reading.digits != 0
            ? WriteDecimal({state.reading.digits, state.reading.exponent}, unit, room, mark)
            : WriteEngineering(state.Value(), unit, room, mark);
    FinishReadout(words, field, state.Shown(), state.IsStale(), readout);
}

void WriteSolved(const ModelWords& words, Field field, float solved, FieldState& state) {
    const std::u16string_view unit = InfoOf(field).unit;
    ReadoutText& readout = state.readout;
    // Written in place; both keep their room from press to press.
    MakeRoom(words, readout);
    if (state.written.empty()) {
        state.written.resize(kValueRoom);
    }
    const WrittenResult written =
        WriteResult(solved, unit, std::span<char16_t>(state.written.data(), kValueRoom),
                    std::span<char16_t>(readout.room.data(), kValueRoom), words.mark);
    readout.valueLength = written.readoutLength;
    state.writtenLength = written.textLength;
    state.solved = solved;
    state.shown = written.shown;
    state.users = false;
    state.stale = false;
    state.typed.clear();
    state.reading = QuantityReading{};
    FinishReadout(words, field, state.shown, false, readout);
}
