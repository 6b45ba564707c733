// Command dispatch: the root of every chain of message maps, and the walk along it.
#include "afxmsg.h"

// The root's table holds only the terminator and its map has no base, so an unmatched walk ends
// here.
constinit const AFX_MSGMAP_ENTRY rootMessageEntries[] = {{0, 0, 0, 0, nullptr, nullptr}};
constinit const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, rootMessageEntries};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return &messageMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn || e->pfnRange; ++e) {
            // Single-control entries have nID equal to nLastID, so one inclusive test serves both
            // kinds: 100 to 103 takes 103, not 104.
            if (e->nMessage != WM_COMMAND || e->nCode != nCode || nID < e->nID ||
                nID > e->nLastID) {
                continue;
            }
            if (e->pfn) {
                (this->*(e->pfn))();
            } else {
                (this->*(e->pfnRange))(nID);
            }
            // The first match wins: earlier entries beat later overlapping ones, and a derived
            // class's handler hides its base's.
            return TRUE;
        }
    }
    return FALSE;
}
