/*
 * Picks one compiled catalogue by language and answers look-ups from it, giving the msgid back
 * where the catalogue has nothing. The constructor settles catalogue and language together.
 * Translate then only reads them, and Resolve passes each message through it before converting to
 * UTF-16.
 */
#include "translation.h"

#include <vector>

#include "message_format.h"

std::string_view ChooseCatalogLanguage(std::span<const std::string> preferences,
                                       std::span<const CompiledCatalog> catalogs) {
    std::vector<std::string_view> available;
    available.reserve(catalogs.size());
    for (const CompiledCatalog& catalog : catalogs) {
        available.push_back(catalog.language);
    }
    return ChooseLanguage(preferences, available);
}

Translation::Translation(std::string_view language) : Translation(language, ProgramCatalogs()) {}

Translation::Translation(std::string_view language, std::span<const CompiledCatalog> catalogs) {
    const std::string preference(language);
    const std::string_view chosen = ChooseCatalogLanguage({&preference, 1}, catalogs);
    for (const CompiledCatalog& catalog : catalogs) {
        if (catalog.language == chosen) {
            m_catalog = MoCatalog(catalog.mo);
            // A catalogue that does not open translates nothing: English, and so named.
            if (!m_catalog.Empty()) {
                // Viewed from the catalogue's entry, which must outlive this object, rather than
                // from the language argument, whose text may not.
                m_language = catalog.language;
            }
            return;
        }
    }
}

std::string_view Translation::Translate(std::string_view context, std::string_view msgid) const {
    const std::string_view translated = m_catalog.Find(context, msgid);
    // The fallback views the caller's own text, so it lasts only as long as that does. An empty
    // msgid without context finds the header entry, not empty text.
    return translated.empty() ? msgid : translated;
}

void Translation::Resolve(std::span<const Message> messages, std::span<std::u16string> out) const {
    for (std::size_t i = 0; i < messages.size() && i < out.size(); ++i) {
        // AppendUtf16 adds to what is there, so text from an earlier Resolve must go first.
        out[i].clear();
        AppendUtf16(out[i], Translate(messages[i]));
    }
}
