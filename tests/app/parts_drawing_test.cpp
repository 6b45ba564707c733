// The panel of parts to buy as the dialog draws it, through a drawing context that records what
// is drawn: a body beside each line that names a resistor, each band in its colour with an
// outline in the text colour, and the text in a column of its own, as tall as it measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "partsDrawing.h"
#include "solver/calculator.h"

namespace {

// A light theme's face and a dark theme's text would look alike to a test of one theme: the
// text colour here is one no band has.
constexpr COLORREF kText = RGB(1, 2, 3);
constexpr COLORREF kFace = RGB(250, 250, 250);
constexpr int kLine = 14;

class RecordingDC : public CDC {
public:
    struct Drawn {
        char op;  // 'f' fill, 'r' frame, 't' text
        RECT rect;
        COLORREF colour;
        std::u16string text;
    };
    std::vector<Drawn> drawn;

    COLORREF GetSysColor(int nIndex) const override {
        return nIndex == COLOR_WINDOWTEXT ? kText : kFace;
    }
    void FillSolidRect(const RECT& rect, COLORREF colour) override {
        drawn.push_back({'f', rect, colour, {}});
    }
    void FrameRect(const RECT& rect, COLORREF colour) override {
        drawn.push_back({'r', rect, colour, {}});
    }
    // A line for every 20 characters at a width of 200 pixels, fewer for more room.
    int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                  UINT nFormat) override {
        const int perLine = std::max(1, (rect.right - rect.left) / 10);
        const int lines = static_cast<int>(text.size() + perLine - 1) / perLine;
        const int height = std::max(1, lines) * kLine;
        if ((nFormat & DT_CALCRECT) == 0) {
            drawn.push_back({'t',
                             {rect.left, rect.top, rect.right, rect.top + height},
                             colour,
                             std::u16string(text)});
        }
        return height;
    }
};

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(PartsDrawing, DrawsEachBandInItsColourOutlinedBesideItsLine) {
    Calculator c;
    c.Edit(Field::kVolts, u"12");
    c.Edit(Field::kAmps, u"20m");
    c.Calculate();
    const auto lines = c.PartsLines();
    ASSERT_EQ(lines.size(), 5u);
    RecordingDC dc;
    const RECT box{0, 0, 400, 1000};
    DrawPartsPanel(dc, box, lines);

    // The face first, then per line: a body with its bands where it names a resistor, its text.
    ASSERT_FALSE(dc.drawn.empty());
    EXPECT_EQ(dc.drawn[0].op, 'f');
    EXPECT_EQ(dc.drawn[0].colour, kFace);
    std::vector<const RecordingDC::Drawn*> texts;
    std::vector<std::vector<COLORREF>> bandsByLine(1);
    std::vector<RECT> bodies;
    for (std::size_t i = 1; i < dc.drawn.size(); ++i) {
        const RecordingDC::Drawn& d = dc.drawn[i];
        EXPECT_TRUE(Inside(d.rect, box));
        if (d.op == 't') {
            EXPECT_EQ(d.colour, kText);
            texts.push_back(&d);
            bandsByLine.emplace_back();
        } else if (d.op == 'r') {
            // Every outline, of a body or a band, is in the text colour, right on what it frames.
            EXPECT_EQ(d.colour, kText);
            ASSERT_EQ(dc.drawn[i - 1].op, 'f');
            EXPECT_EQ(std::vector<int>({d.rect.left, d.rect.top, d.rect.right, d.rect.bottom}),
                      std::vector<int>({dc.drawn[i - 1].rect.left, dc.drawn[i - 1].rect.top,
                                        dc.drawn[i - 1].rect.right, dc.drawn[i - 1].rect.bottom}));
            if (bodies.size() < bandsByLine.size() ||
                !Inside(dc.drawn[i - 1].rect, bodies.back())) {
                bodies.push_back(d.rect);
            } else {
                bandsByLine.back().push_back(dc.drawn[i - 1].colour);
            }
        }
    }
    ASSERT_EQ(texts.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(texts[i]->text, lines[i].text);
        std::vector<COLORREF> want;
        for (BandColour colour : lines[i].bands.View()) {
            want.push_back(BandColourOf(colour));
        }
        EXPECT_EQ(bandsByLine[i], want) << i;
        // The text stands after the bodies, each line below the one before.
        EXPECT_GT(texts[i]->rect.left, bodies.front().right);
        EXPECT_EQ(texts[i]->rect.left, texts[0]->rect.left);
        if (i > 0) {
            EXPECT_GE(texts[i]->rect.top, texts[i - 1]->rect.bottom);
        }
    }
    EXPECT_EQ(bodies.size(), 3u);  // E12, E24 and E96
    // Black and brown stand out by their outline: no band shares the text colour.
    for (BandColour colour : {BandColour::kBlack, BandColour::kBrown}) {
        EXPECT_NE(BandColourOf(colour), kText);
    }

    // The measure is the drawing's height, at any width.
    for (int width : {400, 200, 120}) {
        RecordingDC drawing;
        DrawPartsPanel(drawing, {0, 0, width, 2000}, lines);
        int bottom = 0;
        for (const RecordingDC::Drawn& d : drawing.drawn) {
            if (d.op == 't') {
                bottom = std::max(bottom, static_cast<int>(d.rect.bottom));
            }
        }
        RecordingDC measuring;
        EXPECT_EQ(MeasurePartsPanel(measuring, width, lines), bottom) << width;
        EXPECT_TRUE(measuring.drawn.empty());
    }
}

// Every colour of the code has its own colour, and a line that names no resistor draws none.
TEST(PartsDrawing, GivesEachColourOfTheCodeItsOwn) {
    std::vector<COLORREF> seen;
    for (std::size_t i = 0; i < kBandColourCount; ++i) {
        const COLORREF colour = BandColourOf(static_cast<BandColour>(i));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), colour), 0) << i;
        seen.push_back(colour);
    }
    EXPECT_EQ(BandColourOf(BandColour::kBlack), RGB(0, 0, 0));
    EXPECT_EQ(BandColourOf(BandColour::kWhite), RGB(255, 255, 255));

    Calculator c;
    RecordingDC dc;
    DrawPartsPanel(dc, {0, 0, 300, 300}, c.PartsLines());
    ASSERT_EQ(dc.drawn.size(), 2u);  // the face and the hint
    EXPECT_EQ(dc.drawn[1].text, u"Shown once Ohms or Watts is known.");
}

}  // namespace
