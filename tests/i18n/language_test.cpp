// Which language the program speaks: each platform's way of naming one, and gettext's order of
// the environment variables on Linux.
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program's languages, as po/LINGUAS lists them.
constexpr std::string_view kProgramLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl"};

TEST(NormalisedLanguage, NamesTheLanguageAndCountryOfEachPlatformsForm) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // POSIX locale names, with codesets and modifiers.
        {"de_DE.UTF-8@euro", "de_DE"},
        {"de_DE.UTF-8", "de_DE"},
        {"de_DE@euro", "de_DE"},
        {"de.utf8", "de"},
        {"sr_RS@latin", "sr_RS"},
        {"de", "de"},
        {"pt_BR", "pt_BR"},
        // Windows' and the web's tags, in any case, with a script, a numeric region or more.
        {"pt-BR", "pt_BR"},
        {"de-DE", "de_DE"},
        {"DE-de", "de_DE"},
        {"pt_br", "pt_BR"},
        {"zh-Hant-TW", "zh_TW"},
        {"sr-Latn", "sr"},
        {"es-419", "es_419"},
        {"de-DE-u-co-phonebk", "de_DE"},
        {"fil-PH", "fil_PH"},
        {"de-DEU", "de"},
        // English by another name.
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"en_US.UTF-8", "en_US"},
        // No language.
        {"", ""},
        {".UTF-8", ""},
        {"@euro", ""},
        {"d", ""},
        {"deutsch", ""},
        {"x-klingon", ""},
        {"i-default", ""},
        {"12", ""},
        {"c", ""},
        {"de\xc3\xa9", ""},
    };
    for (const auto& [preference, expected] : cases) {
        EXPECT_EQ(NormalisedLanguage(preference), expected) << "for \"" << preference << '"';
    }
    // Any length, any bytes.
    EXPECT_EQ(NormalisedLanguage(std::string(100000, '-')), "");
    EXPECT_EQ(NormalisedLanguage("de_" + std::string(100000, 'x')), "de");
    EXPECT_EQ(NormalisedLanguage(std::string("de\0DE", 5)), "");
}

struct ChoiceCase {
    std::vector<std::string> preferences;
    std::string_view chosen;
};

void ExpectChoices(const std::vector<ChoiceCase>& cases,
                   std::span<const std::string_view> available) {
    for (const ChoiceCase& c : cases) {
        std::string list;
        for (const std::string& p : c.preferences) {
            list += "\"" + p + "\" ";
        }
        EXPECT_EQ(ChooseLanguage(c.preferences, available), c.chosen) << "for " << list;
    }
}

TEST(ChooseLanguage, TakesTheFirstPreferenceAnyLanguageServes) {
    ExpectChoices(
        {
            {{"de"}, "de"},
            {{"de_DE.UTF-8"}, "de"},
            {{"de_AT"}, "de"},
            {{"de-CH"}, "de"},
            {{"fr-CA"}, "fr"},
            {{"es-419"}, "es"},
            {{"nl_BE"}, "nl"},
            {{"pl-PL"}, "pl"},
            {{"it_IT@euro"}, "it"},
            // The only Portuguese there is serves every Portuguese.
            {{"pt"}, "pt_BR"},
            {{"pt_PT"}, "pt_BR"},
            {{"pt-BR"}, "pt_BR"},
            {{"pt_BR.UTF-8"}, "pt_BR"},
            // English, as such and by its other names.
            {{"en_US"}, "en"},
            {{"en"}, "en"},
            {{"C"}, "en"},
            {{"POSIX"}, "en"},
            // The first preference served decides, English as much as any.
            {{"en_GB", "de"}, "en"},
            {{"ja", "fr"}, "fr"},
            {{"sv", "nb", "pl_PL.UTF-8", "de"}, "pl"},
            {{"zh-Hant-TW", "es-419", "en-US"}, "es"},
            {{"", "garbage!!", "it-IT"}, "it"},
            {{"ja_JP", "C"}, "en"},
            // Nothing served: English.
            {{}, "en"},
            {{""}, "en"},
            {{"ja_JP.UTF-8", "ko"}, "en"},
        },
        kProgramLanguages);
}

TEST(ChooseLanguage, PrefersTheCountryThenTheLanguageThenAnotherCountry) {
    constexpr std::string_view available[] = {"pt_PT", "de_AT", "de", "pt_BR"};
    ExpectChoices(
        {
            {{"de_AT"}, "de_AT"},
            {{"de_CH"}, "de"},
            {{"de"}, "de"},
            {{"pt_BR"}, "pt_BR"},
            {{"pt"}, "pt_PT"},
            {{"pt_AO"}, "pt_PT"},
        },
        available);
    ExpectChoices({{{"de"}, "en"}}, {});
}

std::vector<std::string> FromEnvironment(const std::map<std::string, std::string>& variables) {
    return LanguagesFromEnvironment([&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

TEST(LanguagesFromEnvironment, ReadsTheVariablesInGettextsOrder) {
    using Variables = std::map<std::string, std::string>;
    const std::pair<Variables, std::vector<std::string>> cases[] = {
        {{}, {"C"}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, {"fr", "de", "de_DE.UTF-8"}},
        {{{"LANGUAGE", ":fr::de:"}, {"LANG", "it_IT"}}, {"fr", "de", "it_IT"}},
        {{{"LANGUAGE", ""}, {"LANG", "de_DE"}}, {"de_DE"}},
        // The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
        {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}}, {"fr_FR"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}}, {"de_DE"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "it_IT"}}, {"it_IT"}},
        {{{"LC_MESSAGES", "nl_NL"}, {"LANG", "it_IT"}}, {"nl_NL"}},
        // In the C or POSIX locale, set or by default, LANGUAGE does not count.
        {{{"LANGUAGE", "de"}}, {"C"}},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, {"C"}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "fr_FR"}}, {"POSIX"}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, {"de", "C.UTF-8"}},
    };
    for (const auto& [variables, expected] : cases) {
        std::string described;
        for (const auto& [name, value] : variables) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(FromEnvironment(variables), expected) << "for " << described;
    }
}

TEST(LanguagesFromEnvironment, GivesTheLanguageAUserSetOut) {
    using Variables = std::map<std::string, std::string>;
    const std::pair<Variables, std::string_view> cases[] = {
        {{{"LANGUAGE", "de"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},
        // English words with a German locale's numbers.
        {{{"LANGUAGE", "en"}, {"LC_ALL", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {{{"LANGUAGE", "ja:pt"}, {"LANG", "en_US.UTF-8"}}, "pt_BR"},
        {{{"LANGUAGE", "ja"}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
        {{{"LANG", "sv_SE.UTF-8"}}, "en"},
    };
    for (const auto& [variables, expected] : cases) {
        EXPECT_EQ(ChooseLanguage(FromEnvironment(variables), kProgramLanguages), expected)
            << "for " << variables.begin()->first << "=" << variables.begin()->second;
    }
}

}  // namespace
