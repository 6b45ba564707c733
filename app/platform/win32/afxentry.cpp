// The layer's side of the process entry on Windows: wWinMain hands over here, and here the
// handles and the command line take the layer's types for the program's WinMain.
#include <string>

#include "afxapp.h"
#include "w32bridge.h"

namespace afx::w32 {

int EnterProgram(Handle instance, const char16_t* commandLine, int show) {
    std::u16string line(commandLine ? commandLine : u"");
    return WinMain(static_cast<HINSTANCE>(instance), nullptr, line.data(), show);
}

}  // namespace afx::w32
