#include "status_line.h"

#include <array>
#include <optional>
#include <string_view>

#include "no_break.h"
#include "quoting.h"
#include "readout.h"

using namespace std::string_view_literals;

namespace {

std::u16string Labelled(const ModelWords& words, Field field, std::u16string_view what) {
    std::u16string out;
    words.AppendLabelled(out, field, what);
    return out;
}

// "Label: " and what the field stands for.
std::u16string FieldStatus(const ModelWords& words, Field field, const FieldState& state) {
    const FieldInfo& info = InfoOf(field);
    const ReadoutText& readout = ReadoutOf(words, field, state);
    std::u16string what;
    switch (state.users ? state.reading.kind : ReadingKind::kKnown) {
        case ReadingKind::kEmpty:
            return Labelled(words, field, words.empty.Text());
        case ReadingKind::kNoNumber:
            return Labelled(words, field, words.noNumber.Text());
        case ReadingKind::kNotPositive:
            what = words.notPositive.Text();
            break;
        case ReadingKind::kBelowFloor: {
            std::u16string least(u"1\u00a0n"sv);
            least += info.unit;
            words.belowFloor.AppendTo(what, {std::u16string_view(least)});
            break;
        }
        case ReadingKind::kAboveCap: {
            std::array<char16_t, kWrittenRoom + 8> limit;  // read only up to what was written
            const std::u16string largest = NoBreakValue(std::u16string_view(
                limit.data(),
                WriteEngineering(kLargestQuantity, info.unit, limit, words.mark.Character())));
            words.aboveCap.AppendTo(what, {std::u16string_view(largest)});
            break;
        }
        case ReadingKind::kKnown:
            what = NoBreakValue(readout.Value());
            break;
    }
    if (const std::u16string_view rest = state.Rest(); !rest.empty()) {
        what = ComposeMessage(words.ignoring.Text(), {what, Quoted(rest).text});
    }
    if (const std::u16string_view parts = readout.Parts(); !parts.empty()) {
        what += u"; "sv;
        AppendValue(what, parts);
    }
    return Labelled(words, field, what);
}

// " Label: parts." after a press, the parts kept with their numbers.
void AppendPartsSentence(std::u16string& out, const ModelWords& words, Field field,
                         std::u16string_view parts) {
    out += u' ';
    words.AppendLabelledValue(out, field, parts);
    out += u'.';
}

}  // namespace

std::u16string StartStatus(const ModelWords& words) {
    const std::array<char16_t, 5> example = {u'1', words.mark.Character(), u'5', u' ', u'V'};
    return ComposeMessage(words.start.Text(),
                          {std::u16string_view(example.data(), example.size())});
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
            if (status.back() != kQuoteCutMark) {
                status += u'.';
            }
        }
    }
    return status;
}

void WriteSolvedStatus(std::u16string& status, const ModelWords& words, const FieldStates& fields,
                       Field first, Field second) {
    status = words.SolvedFrom(first, second).Text();
    // What the reader left of the two values it solved from, said again now that it counts.
    for (Field field : {first, second}) {
        const FieldState& state = ForField(fields, field);
        if (const std::u16string_view rest = state.Rest(); !rest.empty()) {
            const std::u16string value = NoBreakValue(ReadoutOf(words, field, state).Value());
            status += u' ';
            words.AppendLabelled(status, field,
                                 ComposeMessage(words.ignoring.Text(), {value, Quoted(rest).text}));
            status += u'.';
        }
    }
    for (Field field : kFields) {
        if (field == first || field == second) {
            continue;
        }
        const FieldState& state = ForField(fields, field);
        // A field the user emptied held nothing to lose.
        if (state.users && state.reading.kind != ReadingKind::kEmpty) {
            status += u' ';
            AppendQuoting(status, ForField(words.replaced, field).Text(), Quoted(state.typed));
        }
    }
}

void AppendPartsSentences(std::u16string& status, const ModelWords& words,
                          const FieldStates& fields) {
    if (const FieldState& ohms = ForField(fields, Field::kOhms); ohms.IsResult()) {
        if (const std::u16string_view parts = ohms.readout.Parts(); !parts.empty()) {
            AppendPartsSentence(status, words, Field::kOhms, parts);
        }
    }
    if (const FieldState& watts = ForField(fields, Field::kWatts);
        watts.IsResult() && watts.readout.rating) {
        status += words.ratingStatus[*watts.readout.rating];
    }
}
