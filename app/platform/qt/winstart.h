// Starting the window system for AfxWinMain: the Qt application object, the program's name to
// the desktop, and Qt's messages while it starts. Private to the layer.
#pragma once

#include <memory>

class QApplication;

namespace afx {

// Names the program to the desktop from its version block: application name and version, and
// the desktop entry that goes with it.
void NameApplication();

// Opens the window system with the process's arguments. Where it cannot be opened, the program
// ends here with one clear line and status 1.
std::unique_ptr<QApplication> StartWindowSystem();

}  // namespace afx
