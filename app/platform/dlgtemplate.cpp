// Reading a dialog template in the standard binary form, word by word, never past its end.
#include "dlgtemplate.h"

namespace {

class WordReader {
public:
    explicit WordReader(std::span<const WORD> words) : words_(words) {}

    bool Word(WORD& out) {
        if (at_ >= words_.size()) {
            return false;
        }
        out = words_[at_++];
        return true;
    }

    bool Dword(DWORD& out) {
        WORD low = 0;
        WORD high = 0;
        if (!Word(low) || !Word(high)) {
            return false;
        }
        out = static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
        return true;
    }

    bool Short(short& out) {
        WORD w = 0;
        if (!Word(w)) {
            return false;
        }
        out = static_cast<short>(w);
        return true;
    }

    bool String(std::u16string& out) {
        out.clear();
        for (WORD w = 0; Word(w);) {
            if (w == 0) {
                return true;
            }
            out.push_back(static_cast<char16_t>(w));
        }
        return false;
    }

    // A menu, class or text field: 0 for none, 0xFFFF and an ordinal, or a string.
    bool OrdinalOrString(WORD& ordinal, std::u16string& text) {
        ordinal = 0;
        text.clear();
        if (at_ >= words_.size()) {
            return false;
        }
        if (words_[at_] == 0) {
            ++at_;
            return true;
        }
        if (words_[at_] == 0xFFFF) {
            ++at_;
            return Word(ordinal);
        }
        return String(text);
    }

    // Items start on a DWORD boundary, counted from the start of the template.
    void AlignToDword() { at_ = (at_ + 1) / 2 * 2; }

private:
    std::span<const WORD> words_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const WORD> words) {
    WordReader in(words);
    DialogTemplate t{};
    WORD count = 0;
    WORD ordinal = 0;
    std::u16string ignored;
    if (!in.Dword(t.style) || !in.Dword(t.exStyle) || !in.Word(count) || !in.Short(t.x) ||
        !in.Short(t.y) || !in.Short(t.cx) || !in.Short(t.cy) ||
        !in.OrdinalOrString(ordinal, ignored) ||  // menu
        !in.OrdinalOrString(ordinal, ignored) ||  // window class
        !in.String(t.caption)) {
        return std::nullopt;
    }
    if ((t.style & DS_SETFONT) && (!in.Word(t.pointSize) || !in.String(t.typeface))) {
        return std::nullopt;
    }
    for (WORD i = 0; i < count; ++i) {
        in.AlignToDword();
        DialogTemplateItem item{};
        WORD creationBytes = 0;
        if (!in.Dword(item.style) || !in.Dword(item.exStyle) || !in.Short(item.x) ||
            !in.Short(item.y) || !in.Short(item.cx) || !in.Short(item.cy) || !in.Word(item.id) ||
            !in.OrdinalOrString(item.classAtom, item.className) ||
            !in.OrdinalOrString(ordinal, item.text) || !in.Word(creationBytes)) {
            return std::nullopt;
        }
        // Creation data is for custom controls, which no template of ours has; skip it whole.
        // Its size counts the size word itself.
        const int extraWords = creationBytes > 2 ? (creationBytes - 2 + 1) / 2 : 0;
        for (int skipped = 0; skipped < extraWords; ++skipped) {
            WORD w = 0;
            if (!in.Word(w)) {
                return std::nullopt;
            }
        }
        t.items.push_back(std::move(item));
    }
    return t;
}
