// The process under the null back end: the settings it stands for (the languages are the
// environment's, as gettext reads them), the loop that runs what the tests post, what the
// program writes out, and icons as records of their size.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "afxnull.h"
#include "afxpriv.h"
#include "i18n/language.h"

namespace afx::null {

namespace {

char16_t decimalMark = u'.';
RECT workArea{0, 0, 1280, 800};
std::u16string written;

std::deque<std::function<void()>>& Tasks() {
    static std::deque<std::function<void()>> tasks;
    return tasks;
}

}  // namespace

void SetDecimalMark(char16_t mark) {
    decimalMark = mark;
}

void SetWorkArea(RECT area) {
    workArea = area;
}

const std::u16string& Written() {
    return written;
}

void Post(std::function<void()> task) {
    Tasks().push_back(std::move(task));
}

namespace detail {

bool RunNextTask() {
    if (Tasks().empty()) {
        return false;
    }
    const std::function<void()> task = std::move(Tasks().front());
    Tasks().pop_front();
    task();
    return true;
}

const RECT& WorkAreaSetting() {
    return workArea;
}

char16_t DecimalMarkSetting() {
    return decimalMark;
}

}  // namespace detail

}  // namespace afx::null

namespace afx::backend {

unsigned Capabilities() {
    return kShowsAccessibleProperties | kPlacesWindows;
}

void SetProcessArguments(int, char**) {}

void StartWindowSystem() {}

int RunMessageLoop() {
    while (null::detail::RunNextTask()) {
    }
    return 0;
}

void StopWindowSystem() {}

char16_t DecimalMark() {
    return null::detail::DecimalMarkSetting();
}

std::vector<std::string> UserLanguages() {
    return LanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

bool WriteStandardOutput(std::u16string_view text) {
    null::written += text;
    const std::string bytes = ToUtf8(text);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return std::fflush(stdout) == 0 && written;
}

HICON CreateIcon(const AfxIconImage& image) {
    return reinterpret_cast<HICON>(new null::Icon{image.width, image.height});
}

void DestroyIcon(HICON icon) {
    delete reinterpret_cast<null::Icon*>(icon);
}

}  // namespace afx::backend
