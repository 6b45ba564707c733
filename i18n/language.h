// Which of the program's languages to speak: the user's preferences, as each platform gives them,
// matched against the languages it has catalogues for. Pure functions; the back ends gather the
// preferences.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language the messages are written in, and the one chosen when nothing better is there.
inline constexpr std::string_view kEnglish = "en";

// One preference in the form the catalogues are named by, the language in lower case and the
// country in upper case: "de_DE.UTF-8@euro" and "de-DE" are "de_DE", "pt-BR" is "pt_BR",
// "zh-Hant-TW" is "zh_TW", "fr" is "fr". Accepts POSIX locale names (language_COUNTRY.codeset
// @modifier) and the language tags of Windows and the web (language-Script-REGION-...). The C
// and POSIX locales are English, "en". Empty when the text names no language.
std::string NormalisedLanguage(std::string_view preference);

// The best of the available languages (catalogue names such as "de" or "pt_BR") for the
// preferences, the most preferred first: the first preference that English or an available
// language serves decides. A preference is served by English when it is English, C or POSIX,
// and otherwise by its own language and country, else by its language alone ("de_AT" by "de"),
// else by its language in another country ("pt" and "pt_PT" by "pt_BR"). Returns the chosen
// element of available, or kEnglish when nothing serves any preference.
std::string_view ChooseLanguage(std::span<const std::string> preferences,
                                std::span<const std::string_view> available);

// The user's preferences on a system whose programs use gettext, read as gettext reads them,
// through getenv (a getter for environment variables, null for one that is not set): the locale
// of messages is the first set and non-empty of LC_ALL, LC_MESSAGES and LANG, or C. In the C or
// POSIX locale that is all (gettext ignores LANGUAGE there, so that such a locale keeps English);
// otherwise the colon-separated list of LANGUAGE comes first, then the locale.
std::vector<std::string> LanguagesFromEnvironment(
    const std::function<const char*(const char*)>& getenv);
