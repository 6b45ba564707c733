// Owner-drawn statics over Qt: the dialog's drawing through QPainter in the label's font and the
// colours the desktop's palette gives it, and measuring through its font's metrics.
#include "drawnstatic.h"

#include <memory>
#include <optional>

#include <QColor>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "afxqt.h"
#include "backend.h"
#include "dlgwindow.h"

namespace afx {

namespace {

QColor ToQColor(COLORREF colour) {
    return QColor(static_cast<int>(GetRValue(colour)), static_cast<int>(GetGValue(colour)),
                  static_cast<int>(GetBValue(colour)));
}

COLORREF ToColorRef(const QColor& colour) {
    return RGB(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
               static_cast<unsigned>(colour.blue()));
}

// The text as QLabel lays out plain text: its words wrapped, tabs expanded.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// Draws with the painter where there is one, and only measures where there is none.
class QtDC : public CDC {
public:
    QtDC(const QWidget& control, QPainter* painter) : m_control(control), m_painter(painter) {}

    COLORREF GetSysColor(int nIndex) const override {
        return ToColorRef(backend::SystemColourOf(m_control, nIndex));
    }
    void FillSolidRect(const RECT& rect, COLORREF colour) override {
        if (m_painter != nullptr) {
            m_painter->fillRect(ToQRect(rect), ToQColor(colour));
        }
    }
    void FrameRect(const RECT& rect, COLORREF colour) override {
        if (m_painter == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) {
            return;
        }
        // Four fills, so that the frame lies inside the rectangle at any scale.
        const QColor c = ToQColor(colour);
        const int w = rect.right - rect.left;
        const int h = rect.bottom - rect.top;
        m_painter->fillRect(rect.left, rect.top, w, 1, c);
        m_painter->fillRect(rect.left, rect.bottom - 1, w, 1, c);
        m_painter->fillRect(rect.left, rect.top, 1, h, c);
        m_painter->fillRect(rect.right - 1, rect.top, 1, h, c);
    }
    int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                  UINT nFormat) override {
        const QRect box(rect.left, rect.top, std::max(1, rect.right - rect.left), 100000);
        const QString shown = ToQString(text);
        const QRect needed = QFontMetrics(m_control.font()).boundingRect(box, kTextFlags, shown);
        if (m_painter != nullptr && (nFormat & DT_CALCRECT) == 0) {
            m_painter->setPen(ToQColor(colour));
            m_painter->setFont(m_control.font());
            m_painter->drawText(box, kTextFlags, shown);
        }
        return needed.height();
    }

private:
    static QRect ToQRect(const RECT& r) {
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    const QWidget& m_control;
    QPainter* m_painter;
};

class OwnerDrawnStatic : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        auto* window = dynamic_cast<DialogWindow*>(this->window());
        if (window == nullptr) {
            return;
        }
        QPainter painter(this);
        QtDC dc(*this, &painter);
        DrawItem(window->Owner(), HandleOf(this), dc);
    }
};

}  // namespace

QLabel* CreateOwnerDrawnStatic(QWidget* parent, const DialogTemplateItem& item) {
    auto* label = new OwnerDrawnStatic(ToQString(item.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty("afxOwnerDrawn", true);
    return label;
}

namespace backend {

bool IsOwnerDrawn(HWND control) {
    return WidgetOf(control)->property("afxOwnerDrawn").toBool();
}

std::unique_ptr<CDC> MeasuringContext(HWND control) {
    return std::make_unique<QtDC>(*WidgetOf(control), nullptr);
}

}  // namespace backend

}  // namespace afx
