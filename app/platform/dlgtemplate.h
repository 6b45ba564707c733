// Reads a dialog template in the standard binary form back into its parts, the way the dialog
// manager needs them. No toolkit types.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "afxres.h"

struct DialogTemplateItem {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    WORD classAtom;  // 0 when the class is named by text
    std::u16string className;
    std::u16string text;  // empty when the text is an ordinal
};

struct DialogTemplate {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::u16string caption;
    WORD pointSize = 0;  // 0 without DS_SETFONT
    std::u16string typeface;
    std::vector<DialogTemplateItem> items;
};

// Returns nothing when the words do not hold a whole template: a truncated or malformed one
// must not be read past its end.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const WORD> words);
