// The layer's side of the Win32 back end: its own sources share this, and nothing else does. It
// stands where the Qt back end's bridge stands, and includes no Windows header: the layer's
// names and Windows' meet only in w32bridge.h's neutral types.
#pragma once

#include "afxpriv.h"
#include "afxwnd.h"
#include "w32bridge.h"

namespace afx {

// The small image of an icon group the application loaded, given its large one; an icon the
// layer did not load is its own small image.
HICON SmallIconOf(HICON big);

}  // namespace afx
