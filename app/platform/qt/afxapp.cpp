// The process over Qt: what the window system can do, its loop, the user's decimal mark and
// languages, the standard output, and icons made from the images the program compiles in.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>

#include "afxqt.h"
#include "i18n/language.h"

namespace afx::backend {

namespace {

// Icons made here, so that those still loaded go with the window system that made them.
std::set<QIcon*>& Icons() {
    static std::set<QIcon*> icons;
    return icons;
}

}  // namespace

unsigned Capabilities() {
    unsigned capabilities = kShowsAccessibleProperties;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        capabilities |= kPlacesWindows;
    }
    return capabilities;
}

int RunMessageLoop() {
    return QApplication::exec();
}

char16_t DecimalMark() {
    const QString mark = QLocale::system().decimalPoint();
    return mark.size() == 1 ? mark.front().unicode() : u'.';
}

std::vector<std::string> UserLanguages() {
    return LanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

bool WriteStandardOutput(std::u16string_view text) {
    const std::string bytes = ToUtf8(text);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return std::fflush(stdout) == 0 && written;
}

HICON CreateIcon(const AfxIconImage& image) {
    if (QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    const QImage pixels(image.xpm);
    if (pixels.isNull()) {
        return nullptr;
    }
    // Once for each application object: icons still loaded go as it goes.
    static const QCoreApplication* releasedWith = nullptr;
    if (releasedWith != QCoreApplication::instance()) {
        releasedWith = QCoreApplication::instance();
        qAddPostRoutine(ReleaseLoadedIcons);
    }
    auto* icon = new QIcon(QPixmap::fromImage(pixels));
    Icons().insert(icon);
    return HandleOf(icon);
}

void DestroyIcon(HICON icon) {
    auto* qicon = const_cast<QIcon*>(IconOf(icon));
    if (Icons().erase(qicon) != 0) {
        delete qicon;
    }
}

}  // namespace afx::backend
