// The catalogues built into the program and the tests, and the translations made of them: each
// catalogue opens and names its language, every translation keeps its message's placeholders,
// and the sample messages come out of each language whole.
#include "i18n/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/message_format.h"
#include "app/window_texts.h"
#include "tests/solver/test_text.h"
#include "translation_samples.h"

namespace {

// The numbers of the %n$s placeholders a message holds.
std::set<int> Placeholders(std::string_view message) {
    std::set<int> numbers;
    // The search resumes two characters on, past whatever follows the percent sign, so the second
    // half of "%%" is never taken for the start of a placeholder. "E24 %1$s Ω (%2$s %%)" gives 1
    // and 2. A resume point beyond the end simply finds nothing.
    for (std::size_t at = message.find('%'); at != std::string_view::npos;
         at = message.find('%', at + 2)) {
        // A percent sign that ends the message leaves an empty rest, as substr accepts a start
        // equal to the size.
        const std::string_view rest = message.substr(at + 1);
        if (rest.size() >= 3 && rest[0] >= '1' && rest[0] <= '9' && rest[1] == '$' &&
            rest[2] == 's') {
            // A set forgets order and repetition, so a translation may swap %1$s and %2$s or use
            // one twice and still compare equal. One digit is read, so the numbers run from 1 to
            // 9.
            numbers.insert(rest[0] - '0');
        }
    }
    return numbers;
}

std::vector<std::string_view> LanguagesOf(std::span<const CompiledCatalog> catalogs) {
    std::vector<std::string_view> languages;
    for (const CompiledCatalog& c : catalogs) {
        languages.push_back(c.language);
    }
    return languages;
}

TEST(Catalogs, TheProgramHasOneForEachLanguage) {
    // The vectors are compared element by element, so the order of the catalogues counts as well
    // as their number. English is absent because its texts are the msgids themselves.
    const std::vector<std::string_view> expected = {"de", "fr", "es", "it", "pt_BR", "nl", "pl"};
    EXPECT_EQ(LanguagesOf(ProgramCatalogs()), expected);
    EXPECT_EQ(LanguagesOf(SampleCatalogs()), expected);
}

TEST(Catalogs, EachOpensAndNamesItsLanguageAndCharset) {
    // The big-endian set goes through the same checks, which holds MoCatalog to reading that byte
    // order and to doing without a hash table.
    for (const auto& catalogs : {ProgramCatalogs(), SampleCatalogs(), SampleCatalogsBigEndian()}) {
        for (const CompiledCatalog& compiled : catalogs) {
            SCOPED_TRACE(compiled.language);
            const MoCatalog catalog(compiled.mo);
            // An assertion leaves the whole test, so the header is never searched in a catalogue
            // that did not open.
            ASSERT_FALSE(catalog.Empty());
            const std::string_view header = catalog.Header();
            // The newlines on both sides make this match a whole header line: looking for "pt"
            // would not be satisfied by "Language: pt_BR". The leading one also means the field
            // cannot be the header's first line.
            EXPECT_NE(header.find("\nLanguage: " + std::string(compiled.language) + "\n"),
                      std::string_view::npos);
            EXPECT_NE(header.find("charset=UTF-8\n"), std::string_view::npos);
        }
    }
}

// msgfmt --check keeps a translation from dropping, adding or changing a placeholder; this holds
// the catalogues as built to the same, with the numbered placeholders AppendMessage fills.
TEST(Catalogs, EveryTranslationKeepsItsMessagesPlaceholders) {
    // Counted so that catalogues with no messages cannot pass by leaving the loop nothing to
    // compare.
    std::size_t checked = 0;
    for (const auto& catalogs : {ProgramCatalogs(), SampleCatalogs()}) {
        for (const CompiledCatalog& compiled : catalogs) {
            const MoCatalog catalog(compiled.mo);
            for (std::size_t i = 0; i < catalog.Size(); ++i) {
                std::string_view msgid = catalog.Original(i);
                if (msgid.empty()) {
                    continue;  // the header
                }
                // A message with a context is stored as context, \x04, msgid: "button\x04Clear"
                // has the separator at 6, so the text from 7, "Clear", remains. Without a context
                // find returns npos, and npos + 1 wraps to 0, which keeps the whole msgid.
                msgid = msgid.substr(msgid.find('\x04') + 1);
                EXPECT_EQ(Placeholders(msgid), Placeholders(catalog.Translated(i)))
                    << compiled.language << ": \"" << msgid << "\" as \"" << catalog.Translated(i)
                    << '"';
                ++checked;
            }
        }
    }
    // The seven sample catalogues account for 7 * 5 = 35 messages when complete; the program's own
    // come on top, hence a lower bound and not an exact count.
    EXPECT_GE(checked, 7 * kSampleMessages.size());
}

// The letter after the one "&" of a button's text, folded to lower case where it is ASCII; 0
// where the text has no such letter or more than one "&".
char32_t MnemonicOf(std::u16string_view text) {
    const std::size_t at = text.find(u'&');
    // Nothing after the "&", or a second "&" anywhere in the text, leaves no single letter to
    // name.
    if (at == text.npos || at + 1 >= text.size() || text.find(u'&', at + 1) != text.npos) {
        return 0;
    }
    const char16_t c = text[at + 1];
    if (c == u' ' || c == u'&') {
        return 0;
    }
    // Folding makes "&Clear" and "&clear" both give 'c', so two buttons whose letters differ only
    // in case count as a clash.
    return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

// Each button keeps a letter that Alt presses it with, a different one for each, in every
// language.
TEST(Catalogs, GiveTheButtonsTwoDifferentMnemonics) {
    // "en" has no catalogue, so its round checks the msgids written in the program.
    for (const std::string_view language : {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl"}) {
        const Translation translation{std::string(language)};
        const std::u16string calculate =
            Utf16FromUtf8(translation.Translate(window_texts::kCalculateButton));
        const std::u16string clear =
            Utf16FromUtf8(translation.Translate(window_texts::kClearButton));
        // Both letters are checked for 0 before they are compared: one button with a letter and
        // one without would pass as different.
        EXPECT_NE(MnemonicOf(calculate), 0u) << language << ": " << Printable(calculate);
        EXPECT_NE(MnemonicOf(clear), 0u) << language << ": " << Printable(clear);
        EXPECT_NE(MnemonicOf(calculate), MnemonicOf(clear)) << language;
    }
}

// Each sample message with its arguments, as each language writes it.
struct SampleCase {
    std::string_view language;
    // A text stands at its message's index in kSampleMessages, so moving or adding a message there
    // calls for the same change here and in Written.
    std::array<std::u16string_view, kSampleMessages.size()> texts;
};

std::array<std::u16string, kSampleMessages.size()> Written(const Translation& translation) {
    // Resolve gives the templates with their placeholders still in them, and ComposeMessage fills
    // these by number. German puts %2$s first, so the arguments Ohms and 4k7 come out as "Ihr Wert
    // 4k7 für Ohms wurde ersetzt." The arguments go in as given: "+3,3" keeps its comma in English
    // too.
    const auto templates = translation.Resolve(kSampleMessages);
    return {
        ComposeMessage(templates[0]),
        ComposeMessage(templates[1]),
        ComposeMessage(templates[2]),
        ComposeMessage(templates[3], {u"Ohms", u"4k7"}),
        ComposeMessage(templates[4], {u"620", u"+3,3"}),
    };
}

TEST(Translation, WritesTheSamplesInEachLanguage) {
    // Four languages are spelled out in full. English shows "Clear" twice, as both contexts fall
    // back to the same msgid, while German parts them into "Löschen" and "Leer". The space before
    // the percent sign belongs to the translation: Polish has none.
    const SampleCase cases[] = {
        {"en",
         {u"Type two values.", u"Clear", u"Clear", u"Replaced your Ohms 4k7.",
          u"E24 620 \u03a9 (+3,3 %)"}},
        {"de",
         {u"Geben Sie zwei Werte ein.", u"L\u00f6schen", u"Leer",
          u"Ihr Wert 4k7 f\u00fcr Ohms wurde ersetzt.", u"E24 620 \u03a9 (+3,3 %)"}},
        {"pl",
         {u"Wpisz dwie warto\u015bci.", u"Wyczy\u015b\u0107", u"Puste",
          u"Zast\u0105piono Twoj\u0105 warto\u015b\u0107 4k7 pola Ohms.",
          u"E24 620 \u03a9 (+3,3%)"}},
        {"pt_BR",
         {u"Digite dois valores.", u"Limpar", u"Vazio",
          u"Seu valor 4k7 de Ohms foi substitu\u00eddo.", u"E24 620 \u03a9 (+3,3 %)"}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.language);
        const Translation translation(c.language, SampleCatalogs());
        EXPECT_EQ(translation.Language(), c.language);
        const auto written = Written(translation);
        for (std::size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(written[i], c.texts[i]) << Printable(written[i]);
        }
    }
    // Every language translates every sample, the two meanings of "Clear" apart.
    const auto english = Written(Translation());
    // These checks need no knowledge of the language, so they also cover the ones not spelled out
    // above. The readout, index 4, is not compared with English because it may rightly be
    // identical, as it is in German.
    for (const CompiledCatalog& compiled : SampleCatalogs()) {
        SCOPED_TRACE(compiled.language);
        const auto written = Written(Translation(compiled.language, SampleCatalogs()));
        EXPECT_NE(written[0], english[0]);
        // Both messages have the msgid "Clear", so a lookup that ignored the context would give
        // the same text twice.
        EXPECT_NE(written[1], written[2]);
        EXPECT_NE(written[3], english[3]);
        EXPECT_NE(written[3].find(u"4k7"), std::u16string::npos);
        EXPECT_NE(written[3].find(u"Ohms"), std::u16string::npos);
    }
}

TEST(Translation, ChoosesTheCatalogueForAnyFormOfTheLanguage) {
    // Encoding and region are dropped where no catalogue matches them, and a bare "pt" or another
    // region, "pt-PT", still takes pt_BR. Unknown languages, "C", an empty tag and bytes that are
    // not UTF-8 end at English.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"de", "de"},       {"de_DE.UTF-8", "de"}, {"de-AT", "de"}, {"pt", "pt_BR"},
        {"pt-PT", "pt_BR"}, {"pt_BR", "pt_BR"},    {"en", "en"},    {"en_US", "en"},
        {"C", "en"},        {"ja", "en"},          {"", "en"},      {"\xff\xfe", "en"},
    };
    for (const auto& [tag, language] : cases) {
        EXPECT_EQ(Translation(tag).Language(), language) << "for " << tag;
        EXPECT_EQ(Translation(tag, SampleCatalogs()).Language(), language) << "for " << tag;
    }
    // A preference without a catalogue is passed over, not answered with English: ja_JP is
    // skipped, and nl_BE.UTF-8 gives "nl" ahead of the later "de".
    const std::vector<std::string> preferences = {"ja_JP", "nl_BE.UTF-8", "de"};
    EXPECT_EQ(ChooseCatalogLanguage(preferences), "nl");
    EXPECT_EQ(ChooseCatalogLanguage(preferences, {}), "en");
}

TEST(Translation, GivesTheMsgidWhereThereIsNoTranslation) {
    const Translation german("de", SampleCatalogs());
    EXPECT_EQ(german.Translate("Not a marked message"), "Not a marked message");
    // The context is part of the key. "Clear" is marked under "button" and "state" only, so
    // another context, or none, finds nothing and gives the bare msgid back.
    EXPECT_EQ(german.Translate("menu", "Clear"), "Clear");
    EXPECT_EQ(german.Translate("Clear"), "Clear");
    EXPECT_EQ(german.Translate("button", "Clear"), "L\xc3\xb6schen");
    const Translation english;
    EXPECT_EQ(english.Language(), "en");
    EXPECT_EQ(english.Translate("button", "Clear"), "Clear");
    // A catalogue that does not open is English.
    constexpr unsigned char kBroken[] = {0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0, 0xff, 0xff};
    // Ten bytes are too few for the header of an MO file, which alone takes 28. The entry is still
    // listed as "de", yet Language() must report "en", the language the texts really come out in.
    const CompiledCatalog broken[] = {{"de", kBroken}};
    const Translation none("de", broken);
    EXPECT_EQ(none.Language(), "en");
    EXPECT_EQ(none.Translate("button", "Clear"), "Clear");
}

TEST(Translation, ResolvesATableIntoUtf16) {
    const Translation french("fr", SampleCatalogs());
    std::array<std::u16string, 2> out = {u"old", u"untouched"};
    // The table has one message and the output two places; the place beyond the table must keep
    // what it held.
    french.Resolve(std::span(kSampleMessages).first(1), out);
    EXPECT_EQ(out[0], u"Saisissez deux valeurs.");
    EXPECT_EQ(out[1], u"untouched");
    const auto all = french.Resolve(kSampleMessages);
    EXPECT_EQ(all[1], u"Effacer");
    // Resolving translates but does not format: the numbered placeholders and the doubled percent
    // sign stay until ComposeMessage handles them.
    EXPECT_EQ(all[4], u"E24 %1$s \u03a9 (%2$s %%)");
}

}  // namespace
