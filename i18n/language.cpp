/*
 * Turns locale names and language tags into catalogue names and picks one of them. ChooseLanguage
 * normalises the preferences in turn and stops at the first it can serve, so the order
 * LanguagesFromEnvironment builds is what decides. A preference that normalises to nothing is
 * passed over, and English is the answer when the list runs out. No state is kept between calls.
 */
#include "language.h"

#include <cstddef>

namespace {

// Plain ranges, because std::isalpha depends on the C locale and is undefined for negative char
// values.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for empty text, so callers check the length as well.
bool AllOf(std::string_view text, bool (*test)(char)) {
    for (const char c : text) {
        if (!test(c)) {
            return false;
        }
    }
    return true;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Splits at '_' only, so it expects a normalised name: "pt_BR" gives "pt", "fr" gives itself. The
// result is a view into name.
std::string_view LanguageOf(std::string_view name) {
    // A search by hand: GCC 12, inlining string_view::find across files, warns of a bound that
    // cannot occur.
    std::size_t end = 0;
    while (end < name.size() && name[end] != '_') {
        ++end;
    }
    return name.substr(0, end);
}

}  // namespace

std::string NormalisedLanguage(std::string_view preference) {
    // The codeset and the modifier name no other language for the catalogues there are.
    const std::string_view name = preference.substr(0, preference.find_first_of(".@"));
    if (name == "C" || name == "POSIX") {
        return std::string(kEnglish);
    }
    std::string out;
    std::size_t start = 0;
    // With "zh-Hant-TW" the first part gives "zh", "Hant" fits neither region form and is skipped,
    // and "TW" ends the loop with "zh_TW". The <= lets an empty name in once, to be refused by the
    // length check.
    for (bool first = true; start <= name.size(); first = false) {
        std::size_t end = name.find_first_of("_-", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (part.size() < 2 || part.size() > 3 || !AllOf(part, IsLetter)) {
                return {};
            }
            for (const char c : part) {
                out += Lower(c);
            }
        } else if ((part.size() == 2 && AllOf(part, IsLetter)) ||
                   (part.size() == 3 && AllOf(part, IsDigit))) {
            // The region; a script before it, and variants and extensions after it, are not part
            // of any catalogue's name.
            out += '_';
            for (const char c : part) {
                out += Upper(c);
            }
            break;
        }
    }
    return out;
}

std::string_view ChooseLanguage(std::span<const std::string> preferences,
                                std::span<const std::string_view> available) {
    for (const std::string& preference : preferences) {
        const std::string name = NormalisedLanguage(preference);
        if (name.empty()) {
            continue;
        }
        const std::string_view language = LanguageOf(name);
        // Decided before available is searched, so "en_GB" gives kEnglish even if a catalogue of
        // that name is listed.
        if (language == kEnglish) {
            return kEnglish;
        }
        for (const std::string_view candidate : available) {
            if (candidate == name) {
                return candidate;
            }
        }
        for (const std::string_view candidate : available) {
            if (candidate == language) {
                return candidate;
            }
        }
        // Here the order of available matters: "pt" takes whichever of "pt_BR" and "pt_PT" is
        // listed first.
        for (const std::string_view candidate : available) {
            if (LanguageOf(candidate) == language) {
                return candidate;
            }
        }
    }
    return kEnglish;
}

std::vector<std::string> LanguagesFromEnvironment(
    const std::function<const char*(const char*)>& getenv) {
    // Unset and empty variables look alike from here on. The views point at the getter's own text,
    // which must stay valid until it is copied into preferences.
    const auto value = [&getenv](const char* name) {
        const char* v = getenv(name);
        return v != nullptr ? std::string_view(v) : std::string_view();
    };
    std::string_view locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!value(name).empty()) {
            locale = value(name);
            break;
        }
    }
    std::vector<std::string> preferences;
    if (locale != "C" && locale != "POSIX") {
        const std::string_view list = value("LANGUAGE");
        std::size_t start = 0;
        while (start < list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string_view::npos) {
                end = list.size();
            }
            // Skips empty entries, so "de::fr" gives "de" and "fr".
            if (end > start) {
                preferences.emplace_back(list.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    // Added in every case, so the result is never empty.
    preferences.emplace_back(locale);
    return preferences;
}
