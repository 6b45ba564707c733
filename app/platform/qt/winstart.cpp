// Starting the window system: Qt's application object made from the process's arguments, with
// Qt's messages held back until it is up, a guard for Wayland compositors without a seat, and
// the program named from its version block.
#include "winstart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wayland-client.h>

#include <QApplication>

#include "afxentry.h"
#include "afxqt.h"
#include "afxres.h"

namespace {

int processArgc = 0;
char** processArgv = nullptr;

// A message Qt gave while it started, with its category copied: a plugin that failed to load
// takes its category names with it.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Until Qt is up its messages are held back. If it comes up they pass through as they came; if
// it cannot, they say why, and the program adds one line of its own instead of a core dump.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
StartupMessages* startupMessages = nullptr;

std::string ApplicationName() {
    if (const AfxVersionInfo* version = AfxGetResourceModule().version) {
        for (const AfxVersionString& s : version->strings) {
            if (s.key == u"InternalName") {
                return afx::ToQString(s.value).toStdString();
            }
        }
    }
    return "program";
}

// The program as it was started, so that the hint can be run as it stands: "build/brevant" from
// a clone, "brevant" from PATH. Quoted for the shell when it needs to be.
std::string StartedAs() {
    std::string name = processArgv != nullptr && processArgv[0] != nullptr && *processArgv[0]
                           ? processArgv[0]
                           : ApplicationName();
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

bool IsSetAndNotEmpty(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

void ReplayHeldMessages(const StartupMessages& messages) {
    for (const HeldMessage& m : messages.held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         m.category.empty() ? nullptr : m.category.c_str());
        // The handlers only write; a fatal message's abort is Qt's own, after them.
        messages.previous(m.type == QtFatalMsg ? QtCriticalMsg : m.type, context, m.text);
    }
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    startupMessages->held.push_back({type, context.category ? context.category : "", text});
    if (type != QtFatalMsg) {
        return;
    }
    const std::string name = ApplicationName();
    // With nowhere to show a window at all, Qt's own words only confuse: say what to do.
    const bool noDisplay = !IsSetAndNotEmpty("DISPLAY") && !IsSetAndNotEmpty("WAYLAND_DISPLAY") &&
                           !IsSetAndNotEmpty("QT_QPA_PLATFORM");
    if (noDisplay) {
        std::fprintf(stderr,
                     "%s: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run it on a "
                     "virtual X server: xvfb-run %s\n",
                     name.c_str(), StartedAs().c_str());
    } else {
        ReplayHeldMessages(*startupMessages);
        std::fprintf(stderr, "%s: cannot start the window system\n", name.c_str());
    }
    std::fflush(stderr);
    // Qt would abort after this handler and leave a core dump for what is the user's setup.
    std::_Exit(1);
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

void GuardAgainstASeatlessWaylandDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool handedOver = qEnvironmentVariableIsSet("WAYLAND_SOCKET");
    const bool mayUseWayland = platform.isEmpty()
                                   ? handedOver || IsSetAndNotEmpty("WAYLAND_DISPLAY") ||
                                         qgetenv("XDG_SESSION_TYPE") == "wayland"
                                   : platform.contains("wayland");
    if (!mayUseWayland) {
        return;
    }
    // A connection handed over by the compositor can be made only once, and that is Qt's: nothing
    // can look through it for a seat first. Where the input method would need one, the compose
    // context stands in, since a crash is worse than a missing input method.
    if (handedOver) {
        if (UsesWaylandTextInput(qgetenv("QT_IM_MODULE"))) {
            qputenv("QT_IM_MODULE", "compose");
        }
        return;
    }
    if (WaylandDisplayHasNoSeat()) {
        qputenv("QT_IM_MODULE", "compose");
    }
}

}  // namespace

void AfxSetProcessArguments(int argc, char** argv) {
    processArgc = argc;
    processArgv = argv;
}

namespace afx {

void NameApplication() {
    const AfxVersionInfo* version = AfxGetResourceModule().version;
    if (version == nullptr) {
        return;
    }
    const VS_FIXEDFILEINFO& f = version->fixed;
    const QString name = QString::fromStdString(ApplicationName());
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(f.dwFileVersionMS >> 16)
                                                .arg(f.dwFileVersionMS & 0xFFFF)
                                                .arg(f.dwFileVersionLS >> 16)
                                                .arg(f.dwFileVersionLS & 0xFFFF));
    QGuiApplication::setDesktopFileName(name);
}

std::unique_ptr<QApplication> StartWindowSystem() {
    static char fallbackName[] = "program";
    static char* fallbackArgv[] = {fallbackName, nullptr};
    if (processArgv == nullptr) {
        processArgc = 1;
        processArgv = fallbackArgv;
    }
    GuardAgainstASeatlessWaylandDisplay();
    StartupMessages messages;
    startupMessages = &messages;
    messages.previous = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(processArgc, processArgv);
    qInstallMessageHandler(messages.previous);
    startupMessages = nullptr;
    ReplayHeldMessages(messages);
    return app;
}

}  // namespace afx
