// The dialog manager's rules read off a template, free of any toolkit: which static names each
// edit, which button is the default, and a template written back word for word.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/platform/dlgtemplate.h"
#include "resources/brevant_rc.h"
#include "resources/resource.h"

namespace {

DialogTemplate Template102() {
    const AfxDialogResource* resource = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG);
    EXPECT_NE(resource, nullptr);
    const std::optional<DialogTemplate> t = ParseDialogTemplate(resource->words);
    EXPECT_TRUE(t.has_value());
    return t.value_or(DialogTemplate{});
}

// The edits come before their labels in the template; each is named by the static on its row.
TEST(DialogTemplate, EachEditIsNamedByTheStaticToItsLeftOnItsRow) {
    const DialogTemplate t = Template102();
    const std::vector<int> labels = LabelsOfEdits(t);
    ASSERT_EQ(labels.size(), t.items.size());
    std::vector<std::u16string> names;
    for (std::size_t i = 0; i < t.items.size(); ++i) {
        if (t.items[i].classAtom == kEditClass) {
            ASSERT_GE(labels[i], 0) << i;
            names.push_back(t.items[labels[i]].text);
        } else {
            EXPECT_EQ(labels[i], -1) << i;
        }
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Volts", u"Amps", u"Ohms", u"Watts (power)"}));
}

// Of two statics on the edit's row, the nearer one names it; one to the right, or on another
// row, never does.
TEST(DialogTemplate, TheNearestStaticOnTheRowWins) {
    DialogTemplate t{};
    auto item = [](WORD atom, short x, short y, const char16_t* text) {
        DialogTemplateItem i{};
        i.classAtom = atom;
        i.x = x;
        i.y = y;
        i.cx = 20;
        i.cy = 10;
        i.text = text;
        return i;
    };
    t.items = {item(kEditClass, 50, 0, u""),         item(kStaticClass, 0, 0, u"far"),
               item(kStaticClass, 25, 2, u"near"),   item(kStaticClass, 80, 0, u"right"),
               item(kStaticClass, 28, 20, u"below"), item(kEditClass, 50, 40, u"")};
    EXPECT_EQ(LabelsOfEdits(t), (std::vector<int>{2, -1, -1, -1, -1, -1}));
}

TEST(DialogTemplate, TheDefaultPushButtonIsTheOneItsStyleSays) {
    EXPECT_EQ(DefaultPushButton(Template102()), 0u);
    DialogTemplate t = Template102();
    for (DialogTemplateItem& item : t.items) {
        if (item.id == IDC_CLEAR) {
            item.style |= BS_DEFPUSHBUTTON;
        }
    }
    EXPECT_EQ(DefaultPushButton(t), static_cast<UINT>(IDC_CLEAR));
}

// What the reader reads, the writer writes back word for word; a changed item reads back changed.
TEST(DialogTemplate, WritesBackWhatItRead) {
    const AfxDialogResource* resource = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG);
    ASSERT_NE(resource, nullptr);
    DialogTemplate t = Template102();
    const std::vector<WORD> written = WriteDialogTemplate(t);
    EXPECT_EQ(written, std::vector<WORD>(resource->words.begin(), resource->words.end()));

    t.typeface = u"MS Shell Dlg";
    t.items[1].text = u"odd length";
    const std::optional<DialogTemplate> back = ParseDialogTemplate(WriteDialogTemplate(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->typeface, u"MS Shell Dlg");
    ASSERT_EQ(back->items.size(), t.items.size());
    EXPECT_EQ(back->items[1].text, u"odd length");
    EXPECT_EQ(back->items.back().id, IDC_PARTS);
}

}  // namespace
