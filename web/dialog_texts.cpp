// Writes what a person reads in dialog template 102, as JSON, for the check that the web page
// shows the same: the caption, the controls in tab order (each edit by its label, each button
// by its text), and the other texts as they stand in the dialog, from the top down. Built and run
// natively, with the very template reader the dialog manager uses.
//
//   dialog_texts > dialog_texts.json
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/dlgtemplate.h"
#include "resources/brevant_rc.h"
#include "resources/resource.h"

namespace {

// A JSON string with every character outside printable ASCII as its \u code unit, so no
// encoding can be lost on the way.
std::string Json(std::u16string_view text) {
    std::string out = "\"";
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHex[(c >> shift) & 0xF];
            }
        }
    }
    return out + "\"";
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? ",\n    " : "\n    ") + items[i];
    }
    return out + "]";
}

}  // namespace

int main() {
    const AfxDialogResource* resource = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG);
    const std::optional<DialogTemplate> t =
        resource ? ParseDialogTemplate(resource->words) : std::nullopt;
    if (!t) {
        std::fputs("dialog_texts: template 102 is missing or malformed\n", stderr);
        return 1;
    }
    const std::vector<int> labels = LabelsOfEdits(*t);
    std::vector<bool> isLabel(t->items.size(), false);
    for (int label : labels) {
        if (label >= 0) {
            isLabel[static_cast<std::size_t>(label)] = true;
        }
    }
    std::vector<std::string> tabOrder;
    std::vector<const DialogTemplateItem*> statics;
    for (std::size_t i = 0; i < t->items.size(); ++i) {
        const DialogTemplateItem& item = t->items[i];
        if (item.style & WS_TABSTOP) {
            const bool edit = item.classAtom == kEditClass;
            const std::u16string_view name =
                edit && labels[i] >= 0 ? t->items[static_cast<std::size_t>(labels[i])].text
                                       : item.text;
            tabOrder.push_back("{\"kind\": \"" + std::string(edit ? "edit" : "button") +
                               "\", \"name\": " + Json(name) + "}");
        } else if (item.classAtom == kStaticClass && !isLabel[i] && !item.text.empty()) {
            statics.push_back(&item);
        }
    }
    std::stable_sort(
        statics.begin(), statics.end(),
        [](const DialogTemplateItem* a, const DialogTemplateItem* b) { return a->y < b->y; });
    std::vector<std::string> texts;
    for (const DialogTemplateItem* item : statics) {
        texts.push_back(Json(item->text));
    }
    std::printf("{\n  \"caption\": %s,\n  \"tabOrder\": %s,\n  \"texts\": %s\n}\n",
                Json(t->caption).c_str(), JsonList(tabOrder).c_str(), JsonList(texts).c_str());
    return 0;
}
