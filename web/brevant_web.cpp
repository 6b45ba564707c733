// The C functions the page calls, each a thin pass to the one Calculator. They are the module's
// exports; it imports nothing.
#include "brevant_web.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "solver/calculator.h"

#define BREVANT_EXPORT(name) __attribute__((export_name(#name)))

namespace {

// A field's edit limit, as the dialog's edits have it.
constexpr std::size_t kBufferRoom = 32767;

std::array<char16_t, kBufferRoom> g_buffer;
std::optional<Calculator> g_calculator;

Calculator& Model() {
    if (!g_calculator) {
        g_calculator.emplace();
    }
    return *g_calculator;
}

std::optional<Field> FieldOf(std::uint32_t field) {
    return field < kFieldCount ? std::optional<Field>(kFields[field]) : std::nullopt;
}

std::u16string_view BufferText(std::uint32_t length) {
    return {g_buffer.data(), std::min<std::size_t>(length, kBufferRoom)};
}

std::uint32_t Give(std::u16string_view text) {
    return static_cast<std::uint32_t>(text.copy(g_buffer.data(), kBufferRoom));
}

}  // namespace

BREVANT_EXPORT(brevant_buffer) char16_t* brevant_buffer(void) {
    return g_buffer.data();
}

BREVANT_EXPORT(brevant_buffer_room) std::uint32_t brevant_buffer_room(void) {
    return kBufferRoom;
}

BREVANT_EXPORT(brevant_start) void brevant_start(std::uint32_t decimalMark, std::uint32_t) {
    g_calculator.emplace(decimalMark == u',' ? u',' : u'.');
}

BREVANT_EXPORT(brevant_decimal_mark) std::uint32_t brevant_decimal_mark(void) {
    return Model().DecimalMark();
}

BREVANT_EXPORT(brevant_edit) void brevant_edit(std::uint32_t field, std::uint32_t length) {
    if (const auto f = FieldOf(field)) {
        Model().Edit(*f, BufferText(length));
    }
}

BREVANT_EXPORT(brevant_focus) void brevant_focus(std::uint32_t field) {
    if (const auto f = FieldOf(field)) {
        Model().Focus(*f);
    }
}

BREVANT_EXPORT(brevant_leave) void brevant_leave(std::uint32_t field) {
    if (const auto f = FieldOf(field)) {
        Model().Leave(*f);
    }
}

BREVANT_EXPORT(brevant_focus_command) void brevant_focus_command(std::uint32_t command) {
    if (command <= 1) {
        Model().FocusCommand(command == 0 ? Command::kCalculate : Command::kClear);
    }
}

BREVANT_EXPORT(brevant_calculate) void brevant_calculate(void) {
    Model().Calculate();
}

BREVANT_EXPORT(brevant_clear) void brevant_clear(void) {
    Model().Clear();
}

// The model's own words after Escape tell a dialog's user that a second Escape closes it; a page
// has nothing to close, so it says what Clear says.
BREVANT_EXPORT(brevant_escape) std::int32_t brevant_escape(void) {
    if (!Model().Escape()) {
        return 0;
    }
    Model().Clear();
    return 1;
}

BREVANT_EXPORT(brevant_text) std::uint32_t brevant_text(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f ? Give(Model().Text(*f)) : 0;
}

BREVANT_EXPORT(brevant_readout) std::uint32_t brevant_readout(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f ? Give(Model().Readout(*f)) : 0;
}

BREVANT_EXPORT(brevant_status) std::uint32_t brevant_status(void) {
    return Give(Model().Status());
}

BREVANT_EXPORT(brevant_is_result) std::int32_t brevant_is_result(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f && Model().IsResult(*f) ? 1 : 0;
}

BREVANT_EXPORT(brevant_is_stale) std::int32_t brevant_is_stale(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f && Model().IsStale(*f) ? 1 : 0;
}
