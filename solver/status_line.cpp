#include "status_line.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "no_break.h"
#include "readout.h"

using namespace std::string_view_literals;

namespace {

std::u16string Labelled(const ModelWords& words, Field field, std::u16string_view what) {
    std::u16string out;
    words.AppendLabelled(out, field, what);
    return out;
}

// A limit of single precision's range written as a value of the field, kept with its unit.
std::u16string Limit(const ModelWords& words, Field field, float limit) {
    std::array<char16_t, kWrittenRoom + 8> room;  // read only up to what was written
    return NoBreakValue(std::u16string_view(
        room.data(), WriteQuantity(limit, InfoOf(field).unit, room, words.mark)));
}

// Why the field's quantity is not its own: the text it read, quoted, and what it is.
std::u16string Refusal(const ModelWords& words, Field field, const QuantityReading& reading,
                       std::u16string_view read) {
    const std::u16string quote = words.Quote(read);
    if (reading.kind == ReadingKind::kUnlikeUnits) {
        return ComposeMessage(ForField(words.addsUnlikeUnits, field).Text(), {quote});
    }
    for (const Field other : kFields) {
        if (InfoOf(other).dimension == reading.dimension) {
            return ComposeMessage(ForField(ForField(words.isQuantity, field), other).Text(),
                                  {quote});
        }
    }
    if (reading.dimension == Dimension{}) {
        return ComposeMessage(ForField(words.isPlainNumber, field).Text(), {quote});
    }
    return ComposeMessage(ForField(words.isIn, field).Text(), {quote, UnitOf(reading.dimension)});
}

// What a known value of the user's read as, and how: the value, kept with its unit, and each
// plain factor the reader took in a unit.
std::u16string ReadValue(const ModelWords& words, Field field, const FieldState& state,
                         std::u16string_view value) {
    std::u16string what(value);
    for (const ReadAs& factor : state.reading.readAs) {
        std::array<char16_t, kWrittenRoom + 8> room;  // read only up to what was written
        const std::u16string taken = NoBreakValue(std::u16string_view(
            room.data(),
            WriteEngineering(factor.value, InfoOf(factor.unit).unit, room, words.mark)));
        const std::u16string_view typed =
            std::u16string_view(state.typed).substr(factor.start, factor.end - factor.start);
        what = ComposeMessage(ForField(words.readingAs, field).Text(),
                              {what, words.Quote(typed), taken});
    }
    return what;
}

// "Label: " and what the field stands for.
std::u16string FieldStatus(const ModelWords& words, Field field, const FieldState& state) {
    const ReadoutText& readout = ReadoutOf(words, field, state);
    std::u16string what;
    switch (state.users ? state.reading.kind : ReadingKind::kKnown) {
        case ReadingKind::kEmpty:
            return Labelled(words, field, ForField(words.empty, field).Text());
        case ReadingKind::kNoNumber:
            return Labelled(words, field, ForField(words.noNumber, field).Text());
        case ReadingKind::kNotPositive:
            what = words.notPositive.Text();
            break;
        case ReadingKind::kBelowRange:
            ForField(words.belowRange, field)
                .AppendTo(what, {Limit(words, field, std::numeric_limits<float>::min())});
            break;
        case ReadingKind::kAboveRange:
            ForField(words.aboveRange, field)
                .AppendTo(what, {Limit(words, field, std::numeric_limits<float>::max())});
            break;
        case ReadingKind::kOtherQuantity:
        case ReadingKind::kUnlikeUnits:
            what = Refusal(words, field, state.reading, state.Read());
            break;
        case ReadingKind::kKnown:
            what = ReadValue(words, field, state, readout.Value());
            break;
    }
    if (const std::u16string_view rest = state.Rest(); !rest.empty()) {
        what = ComposeMessage(words.ignoring.Text(), {what, words.Quote(rest)});
    }
    return Labelled(words, field, what);
}

}  // namespace

std::u16string StartStatus(const ModelWords& words) {
    return words.startStatus;
}

std::u16string FocusStatus(const ModelWords& words, const FieldStates& fields, Field field) {
    std::u16string status = FieldStatus(words, field, ForField(fields, field));
    // A Calculate writes two fields, so no more than two can be stale.
    std::array<Field, kFieldCount> stale;
    std::size_t staleCount = 0;
    for (Field f : kFields) {
        if (ForField(fields, f).IsStale()) {
            stale[staleCount++] = f;
        }
    }
    if (staleCount == 0) {
        return status;
    }
    status += u". "sv;
    status += staleCount == 1   ? ForField(words.update, stale[0]).Text()
              : staleCount == 2 ? words.UpdateBoth(stale[0], stale[1]).Text()
                                : words.updateResults.Text();
    return status;
}

std::u16string NotSolvedStatus(const ModelWords& words, const FieldStates& fields) {
    std::optional<Field> onlyKnown;
    for (Field field : kFields) {
        if (ForField(fields, field).IsKnown()) {
            onlyKnown = field;
        }
    }
    std::u16string status =
        onlyKnown ? ForField(words.onlyKnown, *onlyKnown).Text() : words.noneKnown.Text();
    // Why each value the user typed does not count; an empty field needs no explaining.
    for (Field field : kFields) {
        const FieldState& state = ForField(fields, field);
        if (!state.users || state.IsKnown() || state.reading.kind == ReadingKind::kEmpty) {
            continue;
        }
        status += u' ';
        if (state.reading.kind == ReadingKind::kNoNumber) {
            status += ForField(words.hasNoNumber, field).Text();
        } else {
            status += FieldStatus(words, field, state);
            status += u'.';
        }
    }
    return status;
}

void WriteSolvedStatus(std::u16string& status, const ModelWords& words, const FieldStates& fields,
                       Field first, Field second) {
    status = words.SolvedFrom(first, second).Text();
    // How the reader read the two values it solved from, and what it left of them, said again
    // now that they count.
    for (Field field : {first, second}) {
        const FieldState& state = ForField(fields, field);
        const std::u16string_view rest = state.Rest();
        if (rest.empty() && state.reading.readAs.empty()) {
            continue;
        }
        std::u16string what =
            ReadValue(words, field, state, ReadoutOf(words, field, state).Value());
        if (!rest.empty()) {
            what = ComposeMessage(words.ignoring.Text(), {what, words.Quote(rest)});
        }
        status += u' ';
        words.AppendLabelled(status, field, what);
        status += u'.';
    }
    for (Field field : kFields) {
        if (field == first || field == second) {
            continue;
        }
        const FieldState& state = ForField(fields, field);
        // A field the user emptied held nothing to lose.
        if (state.users && state.reading.kind != ReadingKind::kEmpty) {
            status += u' ';
            ForField(words.replaced, field).AppendTo(status, {words.Quote(state.typed)});
        }
    }
}
