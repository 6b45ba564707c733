// The program's version numbers, the one place they are written. The version block, the
// application's name to the desktop and the build's package version all come from here.
#pragma once

#define BREVANT_VERSION_MAJOR 1
#define BREVANT_VERSION_MINOR 0
#define BREVANT_VERSION_PATCH 0
#define BREVANT_VERSION_BUILD 25
