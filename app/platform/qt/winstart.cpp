// Starting the window system: Qt's application object made from the process's arguments and
// named from the program's version block, Qt's messages while it starts, and a guard for
// Wayland compositors without a seat.
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>

#include <wayland-client.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "afxapp.h"
#include "afxqt.h"
#include "app/window_texts.h"
#include "i18n/language.h"

namespace {

int processArgc = 0;
char** processArgv = nullptr;

// The application object the back end made, when a window system was not up already.
std::unique_ptr<QApplication> startedApplication;

// A message Qt gave while it started, with its category copied: a plugin that failed to load
// takes its category names with it.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's messages while it starts. Where there is no display at all they are held back: if Qt
// comes up they pass on as they came, and if it cannot, the program's one line says what to do
// instead of Qt's words, which only confuse there. Otherwise they pass on at once, so that
// whatever ends the start says why, and the program's own line follows them.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    bool hold = false;
    std::vector<HeldMessage> held;
    // Qt's threads log too while it starts.
    std::mutex lock;
};
// Kept past the start: a thread of Qt's may still be on its way into the handler.
StartupMessages startupMessages;

bool IsSetAndNotEmpty(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// The program as it was started, so that the hint can be run as it stands: "build/brevant" from
// a clone, "brevant" from PATH. Quoted for the shell when it needs to be.
std::string StartedAs() {
    std::string name = processArgv != nullptr && processArgv[0] != nullptr && *processArgv[0]
                           ? processArgv[0]
                           : afx::ProgramName();
    const bool plain = name.find_first_not_of(
                           "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                           "_-+./=:,@%") == std::string::npos;
    if (plain) {
        return name;
    }
    std::string quoted = "'";
    for (char c : name) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The platform the user named, as Qt reads it: the last -platform (or --platform) argument,
// else QT_QPA_PLATFORM. Qt takes no "-platform=NAME" form.
QString NamedPlatform() {
    std::optional<QString> argument;
    for (int i = 1; i + 1 < processArgc; ++i) {
        const char* arg = processArgv[i];
        if (arg == nullptr || arg[0] != '-') {
            continue;
        }
        if (arg[1] == '-') {
            ++arg;
        }
        if (std::strcmp(arg, "-platform") == 0) {
            argument = QString::fromLocal8Bit(processArgv[++i]);
        }
    }
    return argument ? *argument : qEnvironmentVariable("QT_QPA_PLATFORM");
}

// Whether Qt may choose its Wayland platform: one of the named platforms (a list such as
// "wayland;xcb", each with options after a colon) is a Wayland one in any letter case, since
// Qt's plugin names match so; with none named, a Wayland session or display.
bool MayUseWayland(const QString& named) {
    if (named.isEmpty()) {
        return qEnvironmentVariableIsSet("WAYLAND_SOCKET") || IsSetAndNotEmpty("WAYLAND_DISPLAY") ||
               qgetenv("XDG_SESSION_TYPE") == "wayland";
    }
    for (const QString& platform : named.split(u';')) {
        if (platform.section(u':', 0, 0).trimmed().startsWith(u"wayland", Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void PassOn(const StartupMessages& messages, QtMsgType type, const char* category,
            const QString& text) {
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    // The handlers only write; a fatal message's abort is Qt's own, after them.
    messages.previous(type == QtFatalMsg ? QtCriticalMsg : type, context, text);
}

void PassOnHeld(StartupMessages& messages) {
    for (const HeldMessage& m : messages.held) {
        PassOn(messages, m.type, m.category.empty() ? nullptr : m.category.c_str(), m.text);
    }
    messages.held.clear();
}

void OnStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartupMessages& messages = startupMessages;
    const std::lock_guard<std::mutex> locked(messages.lock);
    if (messages.hold && type != QtFatalMsg) {
        messages.held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    if (type == QtFatalMsg && messages.hold) {
        // With nowhere to show a window at all, Qt's own words only confuse: say what to do.
        afx::StartupFailed(window_texts::kNoDisplay, StartedAs());
    }
    PassOnHeld(messages);
    PassOn(messages, type, context.category, text);
    // Qt aborts after a fatal message, leaving a core dump for what is the user's setup. Its
    // Wayland client ends the process at once after its warning, whatever thread says it; a VNC
    // server that cannot listen goes on with no way for anyone to see the window.
    if (type == QtFatalMsg || text.startsWith(QLatin1String("The Wayland connection")) ||
        text.startsWith(QLatin1String("QVncServer could not connect"))) {
        afx::StartupFailed(window_texts::kNoWindowSystem);
    }
}

// The file descriptor WAYLAND_SOCKET names, read as Wayland's client library reads it, or -1.
int HandedWaylandSocket() {
    const QByteArray value = qgetenv("WAYLAND_SOCKET");
    const char* end = value.constData() + value.size();
    int fd = -1;
    const auto [stop, error] = std::from_chars(value.constData(), end, fd);
    return error == std::errc() && stop == end && fd >= 0 ? fd : -1;
}

// How long a compositor may take to answer; one that is there answers in milliseconds.
constexpr std::chrono::seconds kHandedSocketDeadline{10};

// Whether the connection a compositor handed over answers as a Wayland display: one round trip
// on a copy of it, so that Qt still makes its own connection on the original. Only a sync goes
// over it, whose callback the compositor deletes again as it answers, so Qt's objects take the
// ids they would have taken. A socket whose other end is gone, anything that is not a socket,
// and a peer that does not speak Wayland or says nothing in time all fail it.
bool HandedWaylandSocketAnswers() {
    const int handed = HandedWaylandSocket();
    const int copy = handed < 0 ? -1 : fcntl(handed, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        return false;
    }
    // It owns the copy from here, and closes it even when it fails.
    wl_display* display = wl_display_connect_to_fd(copy);
    if (display == nullptr) {
        return false;
    }
    bool answered = false;
    static const wl_callback_listener listener = {
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; },
    };
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &listener, &answered);
    const auto deadline = std::chrono::steady_clock::now() + kHandedSocketDeadline;
    bool broken = false;
    while (!answered && !broken) {
        if (wl_display_prepare_read(display) != 0) {
            broken = wl_display_dispatch_pending(display) < 0;
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready = {wl_display_get_fd(display), POLLIN, 0};
        const bool sent = wl_display_flush(display) >= 0 || errno == EAGAIN;
        const int polled =
            sent && left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled <= 0) {
            wl_display_cancel_read(display);
            broken = !(polled < 0 && errno == EINTR);
            continue;
        }
        broken = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
    }
    // The deletion of the callback comes with its answer; whatever of it is already there is
    // taken here, not left on the socket for Qt's connection.
    if (answered && wl_display_prepare_read(display) == 0) {
        pollfd ready = {wl_display_get_fd(display), POLLIN, 0};
        if (poll(&ready, 1, 0) > 0) {
            wl_display_read_events(display);
        } else {
            wl_display_cancel_read(display);
        }
        wl_display_dispatch_pending(display);
    }
    wl_callback_destroy(callback);
    wl_display_disconnect(display);
    return answered;
}

// Qt 6.4's Wayland text input reaches for the display's first seat without looking whether there
// is one, and a compositor need not have one (weston's headless backend has none): the first
// focused field then crashes the program as it draws its cursor. A display without a seat has no
// keyboard, so no input method is lost when the client-side compose input context, which needs
// no seat, stands in, whatever input method was asked for. Displays with a seat are left alone.
bool WaylandDisplayHasNoSeat() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool seat = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, wl_seat_interface.name) == 0) {
                *static_cast<bool*>(data) = true;
            }
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && !seat;
}

// Input methods that reach a seat through Qt's Wayland text input: the one Qt picks when none is
// named, and the one named for it.
bool UsesWaylandTextInput(const QByteArray& module) {
    return module.isEmpty() || module == "wayland";
}

void GuardAgainstASeatlessWaylandDisplay(const QString& named) {
    if (!MayUseWayland(named)) {
        return;
    }
    // A connection handed over by the compositor is Qt's, and a registry on it, which cannot be
    // taken back, would leave Qt's own clashing with it: nothing can look through it for a seat
    // first. Where the input method would need one, the compose context stands in, since a crash
    // is worse than a missing input method.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        // On a connection that does not answer, Qt's Wayland client gets as far as a fake screen
        // or not, and then ends the process or not, as the timing falls. Told there is none, its
        // platform fails at once: Qt goes on to the next platform named, or ends with its words,
        // and then the program's line.
        if (!HandedWaylandSocketAnswers()) {
            qputenv("WAYLAND_SOCKET", "");
        }
        if (UsesWaylandTextInput(qgetenv("QT_IM_MODULE"))) {
            qputenv("QT_IM_MODULE", "compose");
        }
        return;
    }
    if (WaylandDisplayHasNoSeat()) {
        qputenv("QT_IM_MODULE", "compose");
    }
}

// Names the program to the desktop from its version block: application name and version, and
// the desktop entry that goes with it.
void NameApplication() {
    const QString name = QString::fromStdString(afx::ProgramName());
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromStdString(afx::ProgramVersion()));
    QGuiApplication::setDesktopFileName(name);
}

// Qt's own texts (an edit's context menu, say) in the program's language, from the catalogues
// Qt installs beside itself; English, Qt's own, where it has none.
void TranslateQt() {
    static std::unique_ptr<QTranslator> translator;
    static std::string translatedInto;
    const std::string_view language = AfxGetLanguage();
    if (translator != nullptr && translatedInto == language) {
        return;
    }
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    translatedInto = language;
    auto loaded = std::make_unique<QTranslator>();
    if (language != kEnglish &&
        loaded->load(
            QStringLiteral("qtbase_") +
                QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(loaded.get());
        translator = std::move(loaded);
    }
}

}  // namespace

namespace afx::backend {

void SetProcessArguments(int argc, char** argv) {
    processArgc = argc;
    processArgv = argv;
}

void StartWindowSystem() {
    NameApplication();
    // A window system already up (a test harness, say) is used as it is.
    if (QCoreApplication::instance() != nullptr) {
        TranslateQt();
        return;
    }
    static char fallbackName[] = "program";
    static char* fallbackArgv[] = {fallbackName, nullptr};
    if (processArgv == nullptr) {
        processArgc = 1;
        processArgv = fallbackArgv;
    }
    const QString named = NamedPlatform();
    GuardAgainstASeatlessWaylandDisplay(named);
    StartupMessages& messages = startupMessages;
    messages.hold = named.isEmpty() && !IsSetAndNotEmpty("DISPLAY") &&
                    !IsSetAndNotEmpty("WAYLAND_DISPLAY") &&
                    !qEnvironmentVariableIsSet("WAYLAND_SOCKET");
    messages.previous = qInstallMessageHandler(OnStartupMessage);
    startedApplication = std::make_unique<QApplication>(processArgc, processArgv);
    // Some of the platform's start is queued for the loop's first turn (the VNC server's
    // listening): taken here, while its messages still come to this handler.
    QCoreApplication::processEvents();
    // A platform can come up with no screen at all (linuxfb with no framebuffer), and Qt would
    // abort at the first window.
    const bool noScreen = QGuiApplication::primaryScreen() == nullptr;
    qInstallMessageHandler(messages.previous);
    const std::lock_guard<std::mutex> locked(messages.lock);
    PassOnHeld(messages);
    messages.hold = false;
    if (noScreen) {
        afx::StartupFailed(window_texts::kNoWindowSystem);
    }
    TranslateQt();
}

void StopWindowSystem() {
    // Qt 6.4's Wayland client can wait forever as its display goes: its event thread may be
    // blocked in a read that nothing ends. The process is ending anyway, so the application is
    // left up there, and the window system takes the connection down with the process.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        static_cast<void>(startedApplication.release());
        return;
    }
    startedApplication.reset();
}

}  // namespace afx::backend
