// Resource look-up: finding a dialog template, its layout or an icon group by id in what a program
// links in, and a string of its version block. No toolkit types, so build tools can use it too.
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

const AfxDialogLayout* AfxFindDialogLayout(const AfxResourceModule& module, UINT id) {
    for (const AfxDialogLayout& l : module.layouts) {
        if (l.id == id) {
            return &l;
        }
    }
    return nullptr;
}

std::u16string_view AfxFindVersionString(const AfxVersionInfo* version, std::u16string_view key) {
    if (version != nullptr) {
        for (const AfxVersionString& s : version->strings) {
            if (s.key == key) {
                return s.value;
            }
        }
    }
    return {};
}
