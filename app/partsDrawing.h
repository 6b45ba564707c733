// The panel of parts to buy as the dialog draws it: beside each line that names one resistor, a
// small resistor body with its colour bands, each band outlined in the text colour so that black
// and brown read on a dark theme and in high contrast; the lines in a column after the bodies,
// their words wrapped. Through the class library's drawing context, so every back end draws the
// same.
#pragma once

#include <span>

#include "platform/afxwin.h"
#include "solver/parts_panel.h"

// Draws the lines over the whole box, on the dialog's face in the desktop's colours.
void DrawPartsPanel(CDC& dc, const RECT& box, std::span<const PartsLine> lines);

// The height the drawing takes at this width.
int MeasurePartsPanel(CDC& dc, int width, std::span<const PartsLine> lines);

// The colour each band of the code is drawn in.
COLORREF BandColourOf(BandColour colour);
