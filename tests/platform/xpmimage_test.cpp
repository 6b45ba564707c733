// Reading the icons' XPM images into pixels, for the window systems without a reader of their own.
#include <gtest/gtest.h>

#include "app/platform/xpmimage.h"
#include "resources/brevant_rc.h"
#include "resources/resource.h"

namespace {

TEST(XpmImage, ReadsColoursTransparencyAndRows) {
    // The header gives width 3, height 2, three colours and one character a pixel. The space
    // stands for None and becomes 0; the others get a full alpha byte, so the row " .+" reads as
    // 0, 0xFF123C58, 0xFFFFD54A.
    static const char* const image[] = {"3 2 3 1",     "  c None", ". c #123C58",
                                        "+ c #FFD54A", " .+",      "+. "};
    const auto read = DecodeXpm(image);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->argb,
              (std::vector<std::uint32_t>{0, 0xFF123C58, 0xFFFFD54A, 0xFFFFD54A, 0xFF123C58, 0}));
}

TEST(XpmImage, RefusesWhatItCannotReadWhole) {
    // Each image breaks one thing: a row of one character for a width of 2, a pixel missing from
    // the colour table, a colour given by name, a width that is no number, and a width of 100000.
    static const char* const shortRow[] = {"2 1 1 1", ". c #000000", "."};
    static const char* const unknownColour[] = {"1 1 1 1", ". c #000000", "+"};
    static const char* const namedColour[] = {"1 1 1 1", ". c red", "."};
    static const char* const badHeader[] = {"x 1 1 1", ". c #000000", "."};
    static const char* const huge[] = {"100000 1 1 1", ". c #000000", "."};
    for (const char* const* image : {shortRow, unknownColour, namedColour, badHeader, huge}) {
        EXPECT_FALSE(DecodeXpm(image).has_value()) << image[0];
    }
    EXPECT_FALSE(DecodeXpm(nullptr).has_value());
}

// Every image of the program's icon reads, at the size its entry gives.
TEST(XpmImage, ReadsEveryImageOfTheProgramsIcon) {
    // Checked before the loop, which reads through the pointer.
    const AfxIconResource* icon = AfxFindIconResource(brevantResources, IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    for (const AfxIconImage& entry : icon->images) {
        const auto read = DecodeXpm(entry.xpm);
        ASSERT_TRUE(read.has_value()) << entry.width;
        EXPECT_EQ(read->width, entry.width);
        EXPECT_EQ(read->height, entry.height);
    }
}

}  // namespace
