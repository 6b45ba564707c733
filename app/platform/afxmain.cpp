// The process entry of the back ends entered through main(). Static objects, the application
// object among them, are constructed before main runs; main hands over to the program's WinMain
// as the original platform did, with the arguments as one UTF-16 command line that splits back
// into them. The window system reads its own options from the arguments themselves.
#include <string>
#include <vector>

#include "afxpriv.h"
#include "afxwin.h"

struct HINSTANCE__ {};

namespace {

HINSTANCE__ processInstance;

}  // namespace

int main(int argc, char** argv) {
    afx::backend::SetProcessArguments(argc, argv);
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(afx::FromUtf8(argv[i]));
    }
    std::u16string commandLine = afx::JoinCommandLine(arguments);
    return WinMain(&processInstance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
