// Sentences made whole: UTF-8 made UTF-16 with U+FFFD for what is not UTF-8, and numbered
// placeholders filled in, whatever a damaged translation holds.
#include "i18n/message_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/solver/test_text.h"

namespace {

TEST(Utf16FromUtf8, DecodesEveryLengthOfSequence) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"", u""},
        {"Ohms", u"Ohms"},
        {"\xc2\x80", u"\u0080"},
        {"\xdf\xbf", u"\u07ff"},
        {"\xce\xa9 \xc2\xb5", u"\u03a9 \u00b5"},
        {"\xe0\xa0\x80", u"\u0800"},
        {"\xe2\x82\xac", u"\u20ac"},
        {"\xed\x9f\xbf", u"\ud7ff"},
        {"\xee\x80\x80", u"\ue000"},
        {"\xef\xbf\xbf", u"\uffff"},
        {"\xf0\x90\x80\x80", u"\U00010000"},
        {"\xf0\x9f\x98\x80", u"\U0001f600"},
        {"\xf4\x8f\xbf\xbf", u"\U0010ffff"},
        {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(Utf16FromUtf8(utf8), expected) << "for " << Printable(expected);
    }
}

TEST(Utf16FromUtf8, ReplacesEachIllFormedPartWithOneReplacementCharacter) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"\x80", u"\ufffd"},
        {"a\xffz", u"a\ufffdz"},
        {"\xf5\x80", u"\ufffd\ufffd"},
        // Overlong forms, surrogates and code points above U+10FFFF: each byte on its own.
        {"\xc0\xaf", u"\ufffd\ufffd"},
        {"\xc1\xbf", u"\ufffd\ufffd"},
        {"\xe0\x80\xaf", u"\ufffd\ufffd\ufffd"},
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},
        {"\xf0\x80\x80\xaf", u"\ufffd\ufffd\ufffd\ufffd"},
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
        // A sequence cut short is one, and what cut it starts anew.
        {"\xe2\x82", u"\ufffd"},
        {"\xe2\x82V", u"\ufffdV"},
        {"\xf0\x9f\x98", u"\ufffd"},
        {"\xf0\x9f\x98\xe2\x82\xac", u"\ufffd\u20ac"},
        {"\xc3", u"\ufffd"},
        // The example of the Unicode standard's chapter 3.
        {"\x61\xf1\x80\x80\xe1\x80\xc2\x62\x80\x63\x80\xbf\x64",
         u"a\ufffd\ufffd\ufffdb\ufffdc\ufffd\ufffdd"},
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(Utf16FromUtf8(utf8), expected) << "for " << Printable(expected);
    }
}

TEST(Utf16FromUtf8, EveryByteStringGivesAtMostOneUnitPerByte) {
    // All strings of up to two bytes, and some of three: no crash, and never more code units than
    // bytes.
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            const char bytes[] = {static_cast<char>(a), static_cast<char>(b), '\xbf'};
            for (std::size_t length = 1; length <= 3; ++length) {
                ASSERT_LE(Utf16FromUtf8({bytes, length}).size(), length);
            }
        }
    }
}

struct FormatCase {
    std::u16string_view message;
    std::vector<std::u16string_view> args;
    std::u16string_view expected;
};

// The same message filled the other way, each argument appended in its place.
std::u16string FilledEach(std::u16string_view message,
                          const std::vector<std::u16string_view>& args) {
    std::size_t room = 0;
    for (std::u16string_view arg : args) {
        room = std::max(room, arg.size());
    }
    // After text already there, as a press writes its sentences.
    std::u16string out = u"<";
    SplitMessage(message).WriteEach(out, room, [&](char16_t* to, std::size_t arg) -> char16_t* {
        if (arg >= args.size()) {
            return nullptr;
        }
        return std::copy(args[arg].begin(), args[arg].end(), to);
    });
    EXPECT_EQ(out.front(), u'<');
    return out.substr(1);
}

// Each case filled both ways, by the message itself and by its pieces.
template <std::size_t N>
void ExpectFilled(const FormatCase (&cases)[N]) {
    for (const FormatCase& c : cases) {
        std::u16string out;
        AppendMessage(out, c.message, c.args);
        EXPECT_EQ(out, c.expected) << "for " << Printable(c.message);
        EXPECT_EQ(FilledEach(c.message, c.args), c.expected) << "for " << Printable(c.message);
    }
}

TEST(AppendMessage, FillsNumberedPlaceholdersInAnyOrder) {
    const FormatCase cases[] = {
        {u"Solved from %1$s and %2$s.", {u"Volts", u"Ohms"}, u"Solved from Volts and Ohms."},
        {u"Ihr Wert %2$s f\u00fcr %1$s wurde ersetzt.",
         {u"Ohms", u"4k7"},
         u"Ihr Wert 4k7 f\u00fcr Ohms wurde ersetzt."},
        {u"%1$s, %1$s", {u"again"}, u"again, again"},
        {u"%2$s", {u"unused", u"used"}, u"used"},
        {u"%1$s%2$s%3$s%4$s%5$s%6$s%7$s%8$s%9$s",
         {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"},
         u"123456789"},
        {u"E24 %1$s \u03a9 (%2$s %%)", {u"620", u"+3.3"}, u"E24 620 \u03a9 (+3.3 %)"},
        {u"100 %%", {}, u"100 %"},
        {u"%%1$s", {u"x"}, u"%1$s"},
        {u"%1$s%%", {u"x"}, u"x%"},
        {u"%%%%", {}, u"%%"},
        {u"", {u"x"}, u""},
        {u"no placeholder", {u"x"}, u"no placeholder"},
        // An argument is text, never read for placeholders again.
        {u"%1$s and %2$s", {u"%2$s", u"%%"}, u"%2$s and %%"},
        // Beyond ASCII, and lone surrogates, pass as they are.
        {u"\U0001f600 %1$s \xd800", {u"\xdc00\u00b5"}, u"\U0001f600 \xdc00\u00b5 \xd800"},
    };
    ExpectFilled(cases);
}

TEST(AppendMessage, CopiesWhatIsNotAPlaceholderOfAGivenArgument) {
    const FormatCase cases[] = {
        // Arguments missing.
        {u"%3$s", {u"a", u"b"}, u"%3$s"},
        {u"%1$s and %2$s.", {u"a"}, u"a and %2$s."},
        {u"%1$s", {}, u"%1$s"},
        // Placeholders malformed, or of other kinds.
        {u"%", {u"a"}, u"%"},
        {u"ends in %", {u"a"}, u"ends in %"},
        {u"%1", {u"a"}, u"%1"},
        {u"%1$", {u"a"}, u"%1$"},
        {u"%1$d", {u"a"}, u"%1$d"},
        {u"%0$s", {u"a"}, u"%0$s"},
        {u"%10$s", {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"}, u"%10$s"},
        {u"%s", {u"a"}, u"%s"},
        {u"100 % sure", {u"a"}, u"100 % sure"},
        {u"%1$S", {u"a"}, u"%1$S"},
        {u"%\x0661$s", {u"a"}, u"%\x0661$s"},
        {u"%%%", {}, u"%%"},
    };
    ExpectFilled(cases);
}

TEST(AppendMessage, AppendsToWhatIsThere) {
    std::u16string out = u"Volts: ";
    AppendMessage(out, u"%1$s V", {u"12"});
    AppendMessage(out, u"; %1$s", {u"fine"});
    EXPECT_EQ(out, u"Volts: 12 V; fine");
    EXPECT_EQ(ComposeMessage(u"%2$s %1$s", {u"b", u"a"}), u"a b");
    EXPECT_EQ(ComposeMessage(u"50 %%"), u"50 %");
}

}  // namespace
