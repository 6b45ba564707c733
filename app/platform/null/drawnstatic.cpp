// Owner-drawn statics under the null back end: a drawing is a record of what the dialog drew,
// in the desktop's fixed colours and its text as this window system measures it.
#include <memory>

#include "afxnull.h"

namespace afx::null {

namespace {

// The desktop's colours here: a light theme's.
COLORREF SystemColour(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_WINDOWTEXT:
        default:
            return RGB(0, 0, 0);
    }
}

// Stands in for a real device context: fills, frames and texts all go through Record, which
// appends them in drawing order to a vector that belongs to the caller and must outlive the
// context.
class RecordingDC : public CDC {
public:
    explicit RecordingDC(std::vector<Drawn>* record) : m_record(record) {}

    COLORREF GetSysColor(int nIndex) const override { return SystemColour(nIndex); }
    void FillSolidRect(const RECT& rect, COLORREF colour) override {
        Record({Drawn::Op::kFill, rect, colour, {}});
    }
    void FrameRect(const RECT& rect, COLORREF colour) override {
        Record({Drawn::Op::kFrame, rect, colour, {}});
    }
    int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                  UINT nFormat) override {
        // The height comes from the text and the rectangle's width; rect.bottom is not used. A
        // text measured at 26 in a box whose top is 10 is recorded with its bottom at 36, even if
        // the box ends sooner.
        const int height = detail::TextHeight(text, rect.right - rect.left);
        // DT_CALCRECT asks for the measurement alone, so nothing is recorded, but the height is
        // returned either way.
        if ((nFormat & DT_CALCRECT) == 0) {
            Record({Drawn::Op::kText,
                    {rect.left, rect.top, rect.right, rect.top + height},
                    colour,
                    std::u16string(text)});
        }
        return height;
    }

private:
    void Record(Drawn drawn) {
        // A null record makes this a measuring context: drawing leaves no trace, while DrawTextW
        // still returns heights.
        if (m_record != nullptr) {
            m_record->push_back(std::move(drawn));
        }
    }
    std::vector<Drawn>* m_record;
};

}  // namespace

std::vector<Drawn> Draw(Window* control) {
    std::vector<Drawn> record;
    if (control->parent != nullptr && control->parent->dialog != nullptr &&
        backend::IsOwnerDrawn(HandleOf(control))) {
        RecordingDC dc(&record);
        DrawItem(*control->parent->dialog, HandleOf(control), dc);
    }
    return record;
}

}  // namespace afx::null

namespace afx::backend {

bool IsOwnerDrawn(HWND control) {
    const null::Window* w = null::WindowOf(control);
    // The static's type is a value held in the masked bits, not a flag, so it is compared whole.
    return w->kind == ControlKind::kStatic && (w->style & SS_TYPEMASK) == SS_OWNERDRAW;
}

std::unique_ptr<CDC> MeasuringContext(HWND) {
    return std::make_unique<null::RecordingDC>(nullptr);
}

}  // namespace afx::backend
