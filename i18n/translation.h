// The program's sentences in the user's language, from the gettext catalogues compiled into this
// library (po/LANG.po, made by msgfmt and built in as bytes): every program that links the model
// has them, and reads no file for them.
//
// Marking, for xgettext (scripts/update-po gathers the marked strings into po/brevant.pot):
//   N_("msgid")                  a message for a table, looked up later;
//   NC_("context", "msgid")      the same with a context, for a msgid that reads differently
//                                in two places ("Clear" the button, "clear" the state);
//   translation.Translate("msgid") and translation.Translate("context", "msgid")
//                                a look-up where the message is used.
// Each must be given plain narrow string literals in UTF-8, whole sentences with their
// punctuation: never a sentence glued from pieces, since word order differs between languages.
// Every marked message is a C format string to msgfmt, which checks that each translation keeps
// its placeholders: values go in as %1$s to %9$s (numbered, so a translation can reorder them),
// a percent sign is written %%, and AppendMessage fills them in. A comment starting
// "TRANSLATORS:" on the lines just before a marked string goes to the translators.
//
// Translations are UTF-8, held in the compiled-in catalogue, and live as long as the program.
// A model that writes its sentences on every key press resolves them once, into UTF-16: each
// with Translate, or a table of N_/NC_ entries with Translation::Resolve.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "language.h"
#include "message.h"
#include "mo_catalog.h"

// One compiled catalogue: the language it translates into, as po/LINGUAS names it, and the bytes
// of its .mo file.
struct CompiledCatalog {
    std::string_view language;
    std::span<const unsigned char> mo;
};

// The program's catalogues, one for each language of po/LINGUAS, in that order.
std::span<const CompiledCatalog> ProgramCatalogs();

// ChooseLanguage among the languages of catalogs: what a back end calls with the preferences it
// gathered (LanguagesFromEnvironment, Windows' preferred UI languages, the browser's), to give
// the model and the dialog one language.
std::string_view ChooseCatalogLanguage(
    std::span<const std::string> preferences,
    std::span<const CompiledCatalog> catalogs = ProgramCatalogs());

// The messages of one language, chosen once: opening its catalogue checks the whole of it, so a
// program makes one and keeps it. It does not change after construction.
class Translation {
public:
    // English: every message is its own msgid.
    Translation() = default;
    // The program's catalogue that serves language best ("de", "de_DE", "pt-BR": the language
    // ChooseLanguage takes for it alone), English when none does.
    explicit Translation(std::string_view language);
    // The same among other catalogues, which must outlive the translation.
    Translation(std::string_view language, std::span<const CompiledCatalog> catalogs);

    // The chosen catalogue's language, as po/LINGUAS names it, or kEnglish.
    std::string_view Language() const { return m_language; }

    // The translation of msgid, in context when context is not empty, or msgid itself where the
    // catalogue has none.
    std::string_view Translate(std::string_view msgid) const { return Translate({}, msgid); }
    std::string_view Translate(std::string_view context, std::string_view msgid) const;
    std::string_view Translate(const Message& message) const {
        return Translate(message.context, message.id);
    }

    // Each message's translation in UTF-16, into the same place of out (as many as both hold).
    // They are still message templates: AppendMessage writes each, placeholders or none.
    void Resolve(std::span<const Message> messages, std::span<std::u16string> out) const;
    template <std::size_t N>
    std::array<std::u16string, N> Resolve(const std::array<Message, N>& messages) const {
        std::array<std::u16string, N> out;
        Resolve(messages, out);
        return out;
    }

private:
    std::string_view m_language = kEnglish;
    MoCatalog m_catalog;
};
