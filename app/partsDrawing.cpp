#include "partsDrawing.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The bands' own colours, in the order of BandColour. They are the code's, not the theme's: the
// outline in the theme's text colour is what keeps each one apart from the face.
constexpr std::array<COLORREF, kBandColourCount> kBandColours = {
    RGB(0, 0, 0),        // black
    RGB(139, 74, 28),    // brown
    RGB(215, 38, 30),    // red
    RGB(242, 140, 40),   // orange
    RGB(246, 211, 45),   // yellow
    RGB(46, 158, 68),    // green
    RGB(37, 97, 201),    // blue
    RGB(142, 68, 173),   // violet
    RGB(140, 140, 140),  // grey
    RGB(255, 255, 255),  // white
    RGB(201, 162, 39),   // gold
    RGB(192, 192, 192),  // silver
};
// A carbon-film body for four bands, a metal-film one for five, as the parts look.
constexpr COLORREF kFourBandBody = RGB(230, 209, 163);
constexpr COLORREF kFiveBandBody = RGB(168, 200, 232);

// The shape of the drawing, from the height of a line of text: so it scales with the font.
struct Geometry {
    int line;   // a line of text
    int lead;   // each wire's length
    int bodyW;  // the body
    int bodyH;
    int band;     // a band's width
    int column;   // where the text starts
    int spacing;  // between lines
};

Geometry GeometryOf(CDC& dc) {
    Geometry g{};
    g.line = std::max(8, dc.DrawTextW(u"X", {0, 0, 1000, 0}, 0, DT_CALCRECT));
    g.bodyH = std::max(7, g.line - 2);
    g.bodyW = 4 * g.line;
    g.lead = std::max(3, g.line / 3);
    // Wide enough for a colour between the outline's two pixels.
    g.band = std::max(5, g.bodyW / 9);
    g.column = 2 * g.lead + g.bodyW + g.line / 2;
    g.spacing = std::max(2, g.line / 5);
    return g;
}

// A resistor lying across, its top left at (x, y): the two wires, the body, the bands.
void DrawResistor(CDC& dc, const Geometry& g, int x, int y, const ColourBands& bands,
                  COLORREF outline) {
    const int middle = y + g.bodyH / 2;
    dc.FillSolidRect({x, middle, x + g.lead, middle + 1}, outline);
    const int right = x + g.lead + g.bodyW;
    dc.FillSolidRect({right, middle, right + g.lead, middle + 1}, outline);
    const RECT body{x + g.lead, y, right, y + g.bodyH};
    dc.FillSolidRect(body, bands.count == 5 ? kFiveBandBody : kFourBandBody);
    dc.FrameRect(body, outline);
    // The digits and the multiplier from the left end, the tolerance apart near the right one,
    // as the bands are read.
    const int first = body.left + g.bodyW / 9;
    const int step = g.bodyW * 3 / 20 - (bands.count == 5 ? g.bodyW / 90 : 0);
    for (std::size_t i = 0; i < bands.count; ++i) {
        const bool tolerance = i + 1 == bands.count;
        const int left =
            tolerance ? body.right - g.bodyW / 9 - g.band : first + static_cast<int>(i) * step;
        const RECT band{left, body.top, left + g.band, body.bottom};
        dc.FillSolidRect(band, BandColourOf(bands.colours[i]));
        dc.FrameRect(band, outline);
    }
}

}  // namespace

COLORREF BandColourOf(BandColour colour) {
    return kBandColours[static_cast<std::size_t>(colour)];
}

int MeasurePartsPanel(CDC& dc, int width, std::span<const PartsLine> lines) {
    const Geometry g = GeometryOf(dc);
    int height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        height += (i > 0 ? g.spacing : 0) +
                  dc.DrawTextW(lines[i].text, {g.column, 0, width, 0}, 0, DT_CALCRECT);
    }
    return height;
}

void DrawPartsPanel(CDC& dc, const RECT& box, std::span<const PartsLine> lines) {
    const COLORREF text = dc.GetSysColor(COLOR_WINDOWTEXT);
    dc.FillSolidRect(box, dc.GetSysColor(COLOR_BTNFACE));
    const Geometry g = GeometryOf(dc);
    int y = box.top;
    for (const PartsLine& line : lines) {
        if (line.bands.count > 0) {
            DrawResistor(dc, g, box.left, y + (g.line - g.bodyH) / 2, line.bands, text);
        }
        y += dc.DrawTextW(line.text, {box.left + g.column, y, box.right, box.bottom}, text, 0) +
             g.spacing;
    }
}
