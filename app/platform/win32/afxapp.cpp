// The process over Win32: what Windows can show, its start and loop, the user's decimal mark and
// display languages, the standard output, and icons made from the same XPM images as on every
// desktop.
#include "afxw32.h"
#include "app/window_texts.h"
#include "xpmimage.h"

namespace afx::backend {

unsigned Capabilities() {
    return kPlacesWindows | (w32::ShowsAccessibleProperties() ? kShowsAccessibleProperties : 0u);
}

void StartWindowSystem() {
    switch (w32::StartWindowSystem()) {
        case w32::Start::kUp:
            return;
        case w32::Start::kNoDisplay:
            StartupFailed(window_texts::kNoDesktop);
        case w32::Start::kFailed:
            StartupFailed(window_texts::kNoWindowSystem);
    }
}

int RunMessageLoop() {
    return w32::RunMessageLoop();
}

void StopWindowSystem() {
    w32::StopWindowSystem();
}

char16_t DecimalMark() {
    return w32::DecimalMark();
}

std::vector<std::string> UserLanguages() {
    std::vector<std::string> languages;
    for (const std::u16string& language : w32::UserLanguages()) {
        languages.push_back(ToUtf8(language));
    }
    return languages;
}

bool WriteStandardOutput(std::u16string_view text) {
    return w32::WriteStandardOutput(text);
}

HICON CreateIcon(const AfxIconImage& image) {
    const std::optional<XpmImage> pixels = DecodeXpm(image.xpm);
    if (!pixels) {
        return nullptr;
    }
    return static_cast<HICON>(
        w32::CreateIconFromPixels(pixels->width, pixels->height, pixels->argb));
}

void DestroyIcon(HICON icon) {
    w32::DestroyIcon(icon);
}

}  // namespace afx::backend
