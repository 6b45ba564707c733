// Resource look-up: finding a dialog template or an icon group by id in what a program links
// in. No toolkit types, so build tools can use it too.
#include "afxres.h"

const AfxDialogResource* AfxFindDialogResource(const AfxResourceModule& module, UINT id) {
    for (const AfxDialogResource& d : module.dialogs) {
        if (d.id == id) {
            return &d;
        }
    }
    return nullptr;
}

const AfxIconResource* AfxFindIconResource(const AfxResourceModule& module, UINT id) {
    for (const AfxIconResource& i : module.icons) {
        if (i.id == id) {
            return &i;
        }
    }
    return nullptr;
}
