// Reading a dialog template in the standard binary form, word by word, never past its end;
// writing one back; dialog units as pixels; and the rules the dialog manager reads off its items.
#include "dlgtemplate.h"

#include <climits>

namespace {

// A cursor over words it does not own, so they must outlive it. A read returns false where the
// words run out, which lets callers chain reads with || and stop at the first failure. A failed
// read may already have moved the cursor, so a reader is not used again after one.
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
        // Low word first: 0x0000 then 0x80C8 gives 0x80C80000.
        out = static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
        return true;
    }

    bool Short(short& out) {
        WORD w = 0;
        if (!Word(w)) {
            return false;
        }
        // The same 16 bits read as signed, so 0xFFFF is -1: coordinates may be negative.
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
        // The words ended before the closing zero; out holds what was read up to there.
        return false;
    }

    // A menu, class or text field: 0 for none, 0xFFFF and an ordinal, or a string.
    bool OrdinalOrString(WORD& ordinal, std::u16string& text) {
        // Cleared first, since callers reuse these variables: afterwards at most one of the two is
        // set.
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

// Rounds a * b / c to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
    // Multiplied in 64 bits, as the product of two ints may not fit an int. With c = 4, 7 * 6
    // gives (42 + 2) / 4 = 11, and -7 * 6 gives -11.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

// Divides by 26, then halves rounding up: 338 gives 13, then 7, where a single division by 52
// would give 6.
DialogBaseUnits BaseUnitsOfFont(int widthOfTheLetters, int height) {
    return {(widthOfTheLetters / 26 + 1) / 2, height};
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. Each
// value is rounded on its own, so with a base width of 6, x = 1 and cx = 1 give 2 and 2, though 2
// units together map to 3.
PixelRect MapDialogRect(const DialogBaseUnits& units, short x, short y, short cx, short cy) {
    return {MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4),
            MulDiv(cy, units.y, 8)};
}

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
    // These fields are present only with DS_SETFONT; reading them without it would shift every
    // item after them.
    if ((t.style & DS_SETFONT) && (!in.Word(t.pointSize) || !in.String(t.typeface))) {
        return std::nullopt;
    }
    for (WORD i = 0; i < count; ++i) {
        // This may step one past the end when the word count is odd; the reader's >= test still
        // makes the next read fail.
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
        // A size of 5 leaves 3 bytes, so 2 words are skipped; 0 and 2 skip none. Reading them one
        // by one makes a size that runs past the end fail.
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

// The first match in template order wins, and 0 means none. The mask leaves out the style bits
// that are not the button's type.
UINT DefaultPushButton(const DialogTemplate& t) {
    for (const DialogTemplateItem& item : t.items) {
        if (item.classAtom == kButtonClass && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return item.id;
        }
    }
    return 0;
}

// The result runs parallel to the items: for each edit, the index of the static that ends nearest
// to its left, and -1 for an edit without one and for every other item.
std::vector<int> LabelsOfEdits(const DialogTemplate& t) {
    std::vector<int> labels(t.items.size(), -1);
    for (std::size_t e = 0; e < t.items.size(); ++e) {
        const DialogTemplateItem& edit = t.items[e];
        if (edit.classAtom != kEditClass) {
            continue;
        }
        int bestRight = INT_MIN;
        for (std::size_t s = 0; s < t.items.size(); ++s) {
            const DialogTemplateItem& label = t.items[s];
            const int right = label.x + label.cx;
            // The two vertical ranges must overlap, not just touch: a label at y 10 with height 8
            // is not in the row of an edit at y 18.
            const bool sameRow = label.y < edit.y + edit.cy && edit.y < label.y + label.cy;
            if (label.classAtom == kStaticClass && sameRow && right <= edit.x &&
                right > bestRight) {
                // Of statics ending at 40 and 70 before an edit at 75, the second is kept; on a
                // tie the earlier one stays.
                labels[e] = static_cast<int>(s);
                bestRight = right;
            }
        }
    }
    return labels;
}

// Writes the field order ParseDialogTemplate reads, so the two must change together. What parsing
// drops (menu, window class, a text's ordinal, creation data) comes out as zero words.
std::vector<WORD> WriteDialogTemplate(const DialogTemplate& t) {
    std::vector<WORD> out;
    auto putDword = [&out](DWORD v) {
        out.push_back(static_cast<WORD>(v & 0xFFFF));
        out.push_back(static_cast<WORD>(v >> 16));
    };
    auto putString = [&out](const std::u16string& s) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0);
    };
    putDword(t.style);
    putDword(t.exStyle);
    out.push_back(static_cast<WORD>(t.items.size()));
    for (short v : {t.x, t.y, t.cx, t.cy}) {
        out.push_back(static_cast<WORD>(v));
    }
    out.push_back(0);  // no menu
    out.push_back(0);  // the predefined dialog class
    putString(t.caption);
    if (t.style & DS_SETFONT) {
        out.push_back(t.pointSize);
        putString(t.typeface);
    }
    for (const DialogTemplateItem& item : t.items) {
        // Pads with a zero word to an even count, matching AlignToDword.
        out.resize((out.size() + 1) / 2 * 2);
        putDword(item.style);
        putDword(item.exStyle);
        for (short v : {item.x, item.y, item.cx, item.cy}) {
            out.push_back(static_cast<WORD>(v));
        }
        out.push_back(item.id);
        // A nonzero atom takes precedence over the class name.
        if (item.classAtom != 0) {
            out.push_back(0xFFFF);
            out.push_back(item.classAtom);
        } else {
            putString(item.className);
        }
        putString(item.text);
        out.push_back(0);  // no creation data
    }
    return out;
}
