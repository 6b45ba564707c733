// Command dispatch: the root of every chain of message maps, and the walk along it.
#include "afxmsg.h"

constinit const AFX_MSGMAP_ENTRY rootMessageEntries[] = {{0, 0, 0, nullptr}};
constinit const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, rootMessageEntries};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return &messageMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
            if (e->nMessage == WM_COMMAND && e->nCode == nCode && e->nID == nID) {
                (this->*(e->pfn))();
                return TRUE;
            }
        }
    }
    return FALSE;
}
