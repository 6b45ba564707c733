// Starting the window system: Qt's application object made from the process's arguments, with
// Qt's messages held back until a display is open, and the program named from its version block.
#include "winstart.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "afxentry.h"
#include "afxqt.h"
#include "afxres.h"

namespace {

int processArgc = 0;
char** processArgv = nullptr;

// Until Qt has opened a display, its messages are held back: if it cannot, the user gets one
// clear line instead of Qt's chatter and a core dump.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held;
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

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string name = ApplicationName();
        std::fprintf(stderr,
                     "%s: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run it on a "
                     "virtual X server: xvfb-run %s\n",
                     name.c_str(), name.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    startupMessages->held.emplace_back(type, message);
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
    StartupMessages messages;
    startupMessages = &messages;
    messages.previous = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(processArgc, processArgv);
    qInstallMessageHandler(messages.previous);
    startupMessages = nullptr;
    for (const auto& [type, text] : messages.held) {
        const QMessageLogContext context;
        if (messages.previous != nullptr) {
            messages.previous(type, context, text);
        } else {
            qt_message_output(type, context, text);
        }
    }
    return app;
}

}  // namespace afx
