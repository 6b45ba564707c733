// Resources as the program links them in: identifiers, template 102 read back in the standard
// form, the version block and the icon group.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/platform/dlgtemplate.h"
#include "app/platform/xpmimage.h"
#include "platform_fixture.h"
#include "product.h"
#include "resources/brevant_rc.h"
#include "resources/version.h"
#include "version_number.h"

namespace {

// The values are written as plain numbers, so renumbering an identifier in the resource header
// fails here instead of carrying the test along with it.
TEST(Resources, IdentifiersHaveTheirValues) {
    EXPECT_EQ(IDD_BREVANT_DIALOG, 102);
    EXPECT_EQ(IDR_MAINFRAME, 128);
    EXPECT_EQ((std::array{IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS, IDC_CALCULATE, IDC_CLEAR}),
              (std::array{1000, 1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ((std::array{IDC_STATUS, IDC_INSTRUCTION, IDC_VOLTS_LABEL, IDC_AMPS_LABEL,
                          IDC_OHMS_LABEL, IDC_WATTS_LABEL, IDC_CREDIT_NAME, IDC_CREDIT_FORMULAS,
                          IDC_CREDIT_AUTHORS, IDC_PARTS_LABEL, IDC_PARTS}),
              (std::array{1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016}));
}

TEST(Resources, DialogTemplateReadsBackInTheStandardForm) {
    const AfxDialogResource* resource = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG);
    ASSERT_NE(resource, nullptr);
    // The standard form starts with the style, not the extended form's 0x0001 0xFFFF signature.
    ASSERT_GE(resource->words.size(), 2u);
    // The style is a 32-bit value stored low word first: 0x0040 and then 0x90C4 make the
    // 0x90C40040 expected of the parser below.
    EXPECT_EQ(resource->words[0], 0x0040);
    EXPECT_EQ(resource->words[1], 0x90C4);
    // Windows wants a dialog template on a DWORD boundary, while an array of words by itself
    // promises only two bytes, so the address is checked.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(resource->words.data()) % 4, 0u);

    const auto t = ParseDialogTemplate(resource->words);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->style, 0x90C40040u);  // resizable: WS_THICKFRAME
    EXPECT_EQ(t->exStyle, 0x80040000u);
    // The type is spelled out on the right because the bare numbers would deduce an array of int,
    // which does not compare with one of short. The measures are dialog units, not pixels.
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array<short, 4>{0, 0, 120, 279}));
    EXPECT_EQ(t->caption, u"Brevant");
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->typeface, u"System");
    // The loop indexes kExpectedItems by the template's own count, so a difference in length has
    // to stop the test first.
    ASSERT_EQ(t->items.size(), std::size(kExpectedItems));
    for (std::size_t i = 0; i < t->items.size(); ++i) {
        const DialogTemplateItem& got = t->items[i];
        const ExpectedItem& want = kExpectedItems[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        EXPECT_EQ(got.classAtom, want.classAtom);
        EXPECT_EQ(got.id, want.id);
        // An expected item with a null text leaves the wording open and asks only that the control
        // has some.
        if (want.text != nullptr) {
            EXPECT_EQ(got.text, want.text);
        } else {
            EXPECT_FALSE(got.text.empty());
        }
        EXPECT_EQ((std::array{got.x, got.y, got.cx, got.cy}),
                  (std::array{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.exStyle, 0u);
    }
}

TEST(Resources, TruncatedTemplatesAreRefusedNotOverread) {
    const auto words = AfxFindDialogResource(brevantResources, IDD_BREVANT_DIALOG)->words;
    // Each proper prefix is tried, from no words to all but the last. This also shows that the
    // resource has no spare words at its end, since a prefix lacking only those would still parse.
    for (std::size_t n = 0; n < words.size(); ++n) {
        EXPECT_FALSE(ParseDialogTemplate(words.first(n)).has_value()) << n;
    }
}

// The numbers come from version.h alone, so a new build number needs no change here.
TEST(Resources, VersionBlockReadsBackFieldByField) {
    const AfxVersionInfo* v = brevantResources.version;
    ASSERT_NE(v, nullptr);
    const VS_FIXEDFILEINFO& f = v->fixed;
    const DWORD ms = BREVANT_VERSION_MAJOR << 16 | BREVANT_VERSION_MINOR;
    const DWORD ls = BREVANT_VERSION_PATCH << 16 | BREVANT_VERSION_BUILD;
    EXPECT_EQ(f.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(f.dwFileVersionMS, ms);
    EXPECT_EQ(f.dwFileVersionLS, ls);
    EXPECT_EQ(f.dwProductVersionMS, ms);
    EXPECT_EQ(f.dwProductVersionLS, ls);
    EXPECT_EQ(f.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(f.dwFileFlags, 0u);
    EXPECT_EQ(f.dwFileOS, 0x40004u);  // VOS_NT_WINDOWS32, as the file's own block says
    EXPECT_EQ(f.dwFileType, 0x1u);
    EXPECT_EQ(f.dwFileSubtype, 0u);
    EXPECT_EQ(f.dwFileDateMS, 0u);
    EXPECT_EQ(f.dwFileDateLS, 0u);
    // The table's name is the language and the code page in hexadecimal, 0409 and 04B0. The two
    // fields checked at the end hold the same pair as numbers and must agree with it.
    EXPECT_EQ(v->stringTable, u"040904B0");
    const std::u16string version = VersionNumber();
    const std::string vendor = BREVANT_VENDOR;
    // Strings are compared by position, so their order matters too. An empty value here means that
    // the wording is not fixed and the block must merely hold something. The vendor is widened one
    // char at a time, which is right for ASCII.
    const std::pair<std::u16string, std::u16string> expected[] = {
        {u"CompanyName", std::u16string(vendor.begin(), vendor.end())},
        {u"FileDescription", u"Brevant, an Ohm's law calculator"},
        {u"FileVersion", version},
        {u"InternalName", u"brevant"},
        {u"LegalCopyright", {}},
        {u"OriginalFilename", u"brevant.exe"},
        {u"ProductName", u"Brevant"},
        {u"ProductVersion", version},
    };
    ASSERT_EQ(v->strings.size(), std::size(expected));
    for (std::size_t i = 0; i < v->strings.size(); ++i) {
        EXPECT_EQ(v->strings[i].key, expected[i].first);
        if (!expected[i].second.empty()) {
            EXPECT_EQ(v->strings[i].value, expected[i].second);
        } else {
            EXPECT_FALSE(v->strings[i].value.empty());
        }
    }
    // An empty vendor would turn the CompanyName row into one of the loosely checked ones, so it
    // is ruled out separately.
    EXPECT_FALSE(vendor.empty());
    EXPECT_EQ(v->language, 0x0409);
    EXPECT_EQ(v->codePage, 0x04B0);
}

TEST(Resources, IconGroupHoldsTwoSixteenColourImages) {
    const AfxIconResource* icon = AfxFindIconResource(brevantResources, IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->images.size(), 2u);
    // The larger image comes first; the index ties each size to its place in the group.
    const std::array<int, 2> sizes{32, 16};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<XpmImage> image = DecodeXpm(icon->images[i].xpm);
        ASSERT_TRUE(image.has_value()) << i;
        EXPECT_EQ(image->width, sizes[i]);
        EXPECT_EQ(image->height, sizes[i]);
        // The size the resource declares must match the one decoded from the picture itself.
        EXPECT_EQ(icon->images[i].width, sizes[i]);
        // The set keeps each ARGB value once, so its size is the number of different colours in
        // use, with transparency counted as part of the value.
        const std::set<std::uint32_t> colours(image->argb.begin(), image->argb.end());
        EXPECT_LE(colours.size(), 16u);
    }
}

}  // namespace
