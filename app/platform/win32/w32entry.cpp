// The process entry on Windows. Static objects, the application object among them, are
// constructed before wWinMain runs; it hands over to the program's WinMain through the bridge.
#include "w32bridge.h"
#include "w32text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    return afx::w32::EnterProgram(instance, afx::w32::ToU16(commandLine), show);
}
