// The process entry. Static objects, the application object among them, are constructed before
// main runs; main hands over to the program's WinMain as the original platform did.
#include <string>

#include "afxentry.h"
#include "afxwin.h"

#include <QString>

struct HINSTANCE__ {};

namespace {

HINSTANCE__ processInstance;

// The command line without the program's name, as one UTF-16 text. The program reads none of
// it; the window system takes its own options from the arguments themselves.
std::u16string CommandLineText(int argc, char** argv) {
    QString line;
    for (int i = 1; i < argc; ++i) {
        QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.contains(u' ') || arg.contains(u'\t')) {
            arg = u'"' + arg + u'"';
        }
        if (i > 1) {
            line += u' ';
        }
        line += arg;
    }
    return line.toStdU16String();
}

}  // namespace

int main(int argc, char** argv) {
    AfxSetProcessArguments(argc, argv);
    std::u16string commandLine = CommandLineText(argc, argv);
    return WinMain(&processInstance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
