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

// A font's dialog base units, from which dialog units become pixels: a quarter of the average
// width of its Latin letters, and an eighth of its height.
struct DialogBaseUnits {
    int x;
    int y;
};

// The base units of a font whose 52 Latin letters, A to Z and a to z, are this wide together.
DialogBaseUnits BaseUnitsOfFont(int widthOfTheLetters, int height);

struct PixelRect {
    int x, y, cx, cy;
};

// A rectangle in dialog units as pixels, rounded to the nearest, halves away from zero, as
// dialog managers have always mapped them.
PixelRect MapDialogRect(const DialogBaseUnits& units, short x, short y, short cx, short cy);

// The id of the template's default push button, or 0 when it has none.
UINT DefaultPushButton(const DialogTemplate& t);

// Which static names each control: labels come after their edits in our templates, so a screen
// reader cannot pair them by order. Each edit takes the nearest static to its left on the same
// row. The result has one entry per item: the index of its label, or -1.
std::vector<int> LabelsOfEdits(const DialogTemplate& t);

// Writes a template back in the standard binary form, as ParseDialogTemplate reads it.
std::vector<WORD> WriteDialogTemplate(const DialogTemplate& t);

// Returns nothing when the words do not hold a whole template: a truncated or malformed one
// must not be read past its end.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const WORD> words);
