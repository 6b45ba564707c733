// The C functions the page calls, each a thin pass to the one Calculator or to the catalogue of
// its language. They are the module's exports; it imports nothing.
#include "brevant_web.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_texts.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"
#include "resources/version.h"
#include "solver/calculator.h"
#include "web/page_texts.h"

#define BREVANT_EXPORT(name) __attribute__((export_name(#name)))

namespace {

// A field's edit limit, as the dialog's edits have it.
constexpr std::size_t kBufferRoom = 32767;

#define BREVANT_STRING(x) BREVANT_STRING_(x)
#define BREVANT_STRING_(x) #x

// The version as the credit line shows it, major and minor, as in the page's own copy.
constexpr std::u16string_view kShownVersion =
    u"" BREVANT_STRING(BREVANT_VERSION_MAJOR) "." BREVANT_STRING(BREVANT_VERSION_MINOR);

// The window's words in the page's order, as brevant_window_text numbers them.
constexpr std::array kWindowMessages = {
    window_texts::kInstruction,   window_texts::kVoltsLabel, window_texts::kAmpsLabel,
    window_texts::kOhmsLabel,     window_texts::kWattsLabel, window_texts::kCalculateButton,
    window_texts::kClearButton,   window_texts::kCreditName, window_texts::kCreditFormulas,
    window_texts::kCreditAuthors, window_texts::kPartsLabel};
constexpr std::size_t kFirstButton = 5;
constexpr std::size_t kButtonCount = 2;
constexpr std::size_t kCreditName = 7;

std::array<char16_t, kBufferRoom> g_buffer;
// The page's one translation, the model's and the window's words alike, and the model.
std::optional<Translation> g_translation;
std::optional<Calculator> g_calculator;

void Start(DecimalMark mark, std::string_view language) {
    g_translation.emplace(language);
    g_calculator.emplace(*g_translation, mark);
}

Calculator& Model() {
    if (!g_calculator) {
        Start(DecimalMark::Point(), kEnglish);
    }
    return *g_calculator;
}

const Translation& WindowTranslation() {
    Model();
    return *g_translation;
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

// A message with no placeholders, in the model's language, given into the buffer.
std::uint32_t GiveMessage(const Message& message) {
    std::u16string text;
    AppendUtf16(text, WindowTranslation().Translate(message));
    return Give(ComposeMessage(text));
}

// A window text given into the buffer, and for a button the letter its mnemonic marks.
struct GivenText {
    std::uint32_t length = 0;
    char16_t key = 0;
};

// A button loses the mark of its mnemonic as the dialog reads it: "&x" is "x", and "&&" is "&".
// In place, since the text only gets shorter.
GivenText GiveWindowText(std::uint32_t text) {
    if (text >= kWindowMessages.size()) {
        return {};
    }
    std::u16string message;
    AppendUtf16(message, WindowTranslation().Translate(kWindowMessages[text]));
    GivenText given{Give(text == kCreditName ? ComposeMessage(message, {kShownVersion})
                                             : ComposeMessage(message))};
    if (text < kFirstButton || text >= kFirstButton + kButtonCount) {
        return given;
    }
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < given.length; ++i, ++kept) {
        if (g_buffer[i] == u'&' && i + 1 < given.length) {
            ++i;
            if (g_buffer[i] != u'&' && given.key == 0) {
                given.key = g_buffer[i];
            }
        }
        g_buffer[kept] = g_buffer[i];
    }
    given.length = kept;
    return given;
}

// The browser's languages, split at the ':'s. Language tags are ASCII: a code unit beyond it
// becomes '?', which no part of a tag holds, so the part it is in names nothing.
std::vector<std::string> Preferences(std::u16string_view list) {
    std::vector<std::string> out(
        1 + static_cast<std::size_t>(std::count(list.begin(), list.end(), u':')));
    std::size_t at = 0;
    for (const char16_t c : list) {
        if (c == u':') {
            ++at;
        } else {
            out[at] += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

}  // namespace

BREVANT_EXPORT(brevant_buffer) char16_t* brevant_buffer(void) {
    return g_buffer.data();
}

BREVANT_EXPORT(brevant_buffer_room) std::uint32_t brevant_buffer_room(void) {
    return kBufferRoom;
}

BREVANT_EXPORT(brevant_start)
void brevant_start(std::uint32_t decimalMark, std::uint32_t languagesLength) {
    const std::vector<std::string> preferences = Preferences(BufferText(languagesLength));
    Start(DecimalMark::Reported(decimalMark), ChooseCatalogLanguage(preferences));
}

BREVANT_EXPORT(brevant_decimal_mark) std::uint32_t brevant_decimal_mark(void) {
    return Model().Mark().Character();
}

// The catalogues are named as gettext names them ("pt_BR"); a page's lang is a language tag.
BREVANT_EXPORT(brevant_language) std::uint32_t brevant_language(void) {
    const std::string_view language = Model().Language();
    const std::size_t length = std::min(language.size(), kBufferRoom);
    for (std::size_t i = 0; i < length; ++i) {
        g_buffer[i] = language[i] == '_' ? u'-' : static_cast<char16_t>(language[i]);
    }
    return static_cast<std::uint32_t>(length);
}

BREVANT_EXPORT(brevant_window_text) std::uint32_t brevant_window_text(std::uint32_t text) {
    return GiveWindowText(text).length;
}

BREVANT_EXPORT(brevant_access_key) std::uint32_t brevant_access_key(std::uint32_t text) {
    return GiveWindowText(text).key;
}

BREVANT_EXPORT(brevant_page_text) std::uint32_t brevant_page_text(std::uint32_t text) {
    constexpr std::array kPageMessages = {page_texts::kDescription, page_texts::kKeys};
    return text < kPageMessages.size() ? GiveMessage(kPageMessages[text]) : 0;
}

BREVANT_EXPORT(brevant_key_name) std::uint32_t brevant_key_name(std::uint32_t key) {
    for (const page_texts::Key& k : page_texts::kKeyNames) {
        if (k.text == key) {
            return GiveMessage(k.name);
        }
    }
    return 0;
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

BREVANT_EXPORT(brevant_put_back) std::int32_t brevant_put_back(void) {
    return Model().PutBack() ? 1 : 0;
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

BREVANT_EXPORT(brevant_parts) std::uint32_t brevant_parts(void) {
    return Give(Model().Parts());
}

BREVANT_EXPORT(brevant_parts_line_count) std::uint32_t brevant_parts_line_count(void) {
    return static_cast<std::uint32_t>(Model().PartsLines().size());
}

BREVANT_EXPORT(brevant_parts_line) std::uint32_t brevant_parts_line(std::uint32_t line) {
    const auto lines = Model().PartsLines();
    return line < lines.size() ? Give(lines[line].text) : 0;
}

BREVANT_EXPORT(brevant_parts_bands) std::uint32_t brevant_parts_bands(std::uint32_t line) {
    const auto lines = Model().PartsLines();
    if (line >= lines.size()) {
        return 0;
    }
    const std::span<const BandColour> bands = lines[line].bands.View();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        g_buffer[i] = static_cast<char16_t>(bands[i]);
    }
    return static_cast<std::uint32_t>(bands.size());
}

BREVANT_EXPORT(brevant_is_result) std::int32_t brevant_is_result(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f && Model().IsResult(*f) ? 1 : 0;
}

BREVANT_EXPORT(brevant_is_stale) std::int32_t brevant_is_stale(std::uint32_t field) {
    const auto f = FieldOf(field);
    return f && Model().IsStale(*f) ? 1 : 0;
}
