// How far a part lies, written once for a language and a mark: the same text from a slot as
// written, around either kind of percent sign, and written where no slot holds it.
#include "solver/deviation_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "test_text.h"

namespace {

std::u16string Written(const DeviationTexts& texts, int tenths) {
    std::array<char16_t, 64> out{};
    const char16_t* end = texts.WriteAt(out.data(), tenths);
    return std::u16string(out.data(), static_cast<std::size_t>(end - out.data()));
}

TEST(DeviationTexts, WriteEachDeviationInTheLanguagesPercent) {
    struct Case {
        std::u16string_view before;
        std::u16string_view after;
        DecimalMark mark;
        int tenths;
        std::u16string_view text;
    };
    const Case cases[] = {
        {u"", u"\u00a0%", kPoint, 0, u"exact"},
        {u"", u"\u00a0%", kPoint, 33, u"+3.3\u00a0%"},
        {u"", u"\u00a0%", kPoint, -67, u"\u22126.7\u00a0%"},
        {u"", u"\u00a0%", kPoint, 5, u"+0.5\u00a0%"},
        {u"", u"\u00a0%", kPoint, -1, u"\u22120.1\u00a0%"},
        // At either end of the slots and past them.
        {u"", u"\u00a0%", kPoint, 130, u"+13.0\u00a0%"},
        {u"", u"\u00a0%", kPoint, 131, u"+13.1\u00a0%"},
        {u"", u"\u00a0%", kPoint, -130, u"\u221213.0\u00a0%"},
        {u"", u"\u00a0%", kPoint, -131, u"\u221213.1\u00a0%"},
        {u"", u"\u00a0%", kPoint, 12345, u"+1234.5\u00a0%"},
        {u"", u"\u00a0%", kPoint, std::numeric_limits<int>::max(), u"+214748364.7\u00a0%"},
        {u"", u"\u00a0%", kPoint, std::numeric_limits<int>::min(), u"\u2212214748364.8\u00a0%"},
        // The user's mark, and a percent sign before the number.
        {u"", u"\u00a0%", kComma, 33, u"+3,3\u00a0%"},
        {u"%\u00a0", u"", kComma, -42, u"%\u00a0\u22124,2"},
        {u"%\u00a0", u"", kComma, 200, u"%\u00a0+20,0"},
    };
    for (const Case& c : cases) {
        DeviationTexts texts(c.mark);
        texts.Make(c.before, c.after, u"exact");
        EXPECT_EQ(Printable(Written(texts, c.tenths)), Printable(c.text)) << c.tenths;
    }
}

TEST(DeviationTexts, WriteWhatOutgrowsASlot) {
    // A word for exact, and a percent sign's words, too long for a slot.
    const std::u16string exact(DeviationTexts::kRoom + 5, u'x');
    const std::u16string after = u" per cent of the value";
    DeviationTexts texts(kPoint);
    texts.Make(u"", after, exact);
    EXPECT_EQ(Written(texts, 0), exact);
    EXPECT_EQ(Written(texts, 33), u"+3.3" + after);
    EXPECT_EQ(Written(texts, -999), u"\u221299.9" + after);
}

}  // namespace
