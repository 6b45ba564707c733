// The layer's side of the Win32 back end: its own sources share this, and nothing else does. It
// stands where the Qt back end's bridge stands, and includes no Windows header: the layer's
// names and Windows' meet only in w32bridge.h's neutral types.
#pragma once

#include "afxpriv.h"
#include "backend.h"
#include "w32bridge.h"

namespace afx {

inline HWND ToHwnd(w32::Handle handle) {
    return static_cast<HWND>(handle);
}

inline RECT ToRect(const w32::Rect& r) {
    return {r[0], r[1], r[2], r[3]};
}

}  // namespace afx
