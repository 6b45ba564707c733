// Windows and controls over Qt: text, limits, caret, focus, tooltips, what screen readers are
// told, the colours a control is drawn in, placement and icons, reached through a handle.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

#include "afxqt.h"
#include "dlgwindow.h"

namespace afx::backend {

// A system colour in Qt's palette: the colour group's own, except the grey of disabled text,
// which is the same in every group.
QColor SystemColour(const QPalette& palette, QPalette::ColorGroup group, int index, bool edit) {
    // An edit paints its text and background with Text and Base, other controls with WindowText
    // and Window, so the edit flag picks the text role. An index not listed here gets the ordinary
    // text colour.
    switch (index) {
        case COLOR_WINDOW:
            return palette.color(group, QPalette::Base);
        case COLOR_BTNFACE:
            return palette.color(group, QPalette::Window);
        case COLOR_GRAYTEXT:
            return palette.color(QPalette::Disabled, edit ? QPalette::Text : QPalette::WindowText);
        case COLOR_WINDOWTEXT:
        default:
            return palette.color(group, edit ? QPalette::Text : QPalette::WindowText);
    }
}

QColor SystemColourOf(const QWidget& control, int index) {
    return SystemColour(control.palette(), QPalette::Active, index,
                        qobject_cast<const QLineEdit*>(&control) != nullptr);
}

// A null handle fails every cast and so also comes back as kWindow.
ControlKind KindOf(HWND window) {
    const QWidget* widget = WidgetOf(window);
    if (qobject_cast<const QLineEdit*>(widget)) {
        return ControlKind::kEdit;
    }
    if (qobject_cast<const QAbstractButton*>(widget)) {
        return ControlKind::kButton;
    }
    if (qobject_cast<const QLabel*>(widget)) {
        return ControlKind::kStatic;
    }
    return ControlKind::kWindow;
}

int ControlId(HWND control) {
    // A widget that never had the property set gives 0.
    return WidgetOf(control)->property(kControlId).toInt();
}

std::u16string Text(HWND window) {
    const QWidget* widget = WidgetOf(window);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return ToU16(edit->text());
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return ToU16(label->text());
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ToU16(button->text());
    }
    // Anything that is not an edit, label or button is taken for a window, whose text is its
    // title.
    return ToU16(widget->windowTitle());
}

void SetText(HWND window, std::u16string_view text) {
    QWidget* widget = WidgetOf(window);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Changing an edit's text emits textChanged, which DialogWindow connects to EN_CHANGE, so
        // the dialog's handler runs before this call returns.
        edit->setText(ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQString(text));
    } else {
        widget->setWindowTitle(ToQString(text));
    }
}

void LimitText(HWND edit, int limit) {
    if (auto* line = qobject_cast<QLineEdit*>(WidgetOf(edit))) {
        // Text already over the limit is cut: with a limit of 5, "1234567" becomes "12345".
        line->setMaxLength(limit);
    }
}

void CaretToStart(HWND edit) {
    // Qt leaves the caret at the end and shows the tail.
    if (auto* line = qobject_cast<QLineEdit*>(WidgetOf(edit))) {
        line->setCursorPosition(0);
    }
}

HWND SetFocus(HWND window) {
    // Read before the focus moves, since afterwards the old holder could no longer be found. It is
    // null when no widget of the application had the focus.
    QWidget* had = QApplication::focusWidget();
    WidgetOf(window)->setFocus(Qt::OtherFocusReason);
    return HandleOf(had);
}

HWND Focus() {
    return HandleOf(QApplication::focusWidget());
}

void SetToolTip(HWND control, std::u16string_view text) {
    QWidget* widget = WidgetOf(control);
    const QString tip = ToQString(text);
    // Qt shows a tooltip's text as it was when it appeared; a readout must not lag its field.
    const bool showing =
        QToolTip::isVisible() && widget->underMouse() && QToolTip::text() == widget->toolTip();
    // The check for a visible tip has to come before this line: it matches the text on screen
    // against the widget's old tip, and after the change the two would differ and the stale tip
    // would stay up.
    widget->setToolTip(tip);
    if (showing) {
        DialogWindow::ShowToolTip(widget);
    }
}

void SetAccessibleName(HWND control, std::u16string_view name) {
    WidgetOf(control)->setAccessibleName(ToQString(name));
}

void SetAccessibleDescription(HWND control, std::u16string_view description) {
    WidgetOf(control)->setAccessibleDescription(ToQString(description));
}

void SetLabel(HWND control, HWND label) {
    if (auto* static_ = qobject_cast<QLabel*>(WidgetOf(label))) {
        // The buddy link is how Qt ties a label to the control it describes. A label handle that
        // is not a QLabel is ignored.
        static_->setBuddy(WidgetOf(control));
    }
}

// Asks the dialog again for a control's colours and slant, applies what has changed, then
// schedules a repaint. AskColours runs this for each control at the start of a dialog and after a
// change of the application's palette.
void Invalidate(HWND control) {
    QWidget* widget = WidgetOf(control);
    auto* window = dynamic_cast<DialogWindow*>(widget->window());
    const ControlKind kind = KindOf(control);
    // Buttons, and widgets outside a DialogWindow, keep their palette and font and are only
    // repainted.
    if (window != nullptr && (kind == ControlKind::kEdit || kind == ControlKind::kStatic)) {
        const bool edit = kind == ControlKind::kEdit;
        const CtlColors colours = ControlColors(window->Owner(), control);
        // From the desktop's palette for the control, so that the theme's colours are the ones
        // drawn, and only the roles the control paints.
        const QPalette desktop = QApplication::palette(widget);
        // Starting from the widget's own palette would feed earlier answers back in: once an
        // edit's text had been set to grey, a later COLOR_WINDOWTEXT would look up that same role
        // and find grey again.
        QPalette palette = desktop;
        // The Disabled group is left as the desktop has it.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, edit ? QPalette::Text : QPalette::WindowText,
                             SystemColour(desktop, group, colours.nTextColor, edit));
            palette.setColor(group, edit ? QPalette::Base : QPalette::Window,
                             SystemColour(desktop, group, colours.nBkColor, edit));
        }
        if (palette != widget->palette()) {
            widget->setPalette(palette);
        }
        if (widget->font().italic() != colours.bItalic) {
            // Works on a copy of the current font, so that the family and size from the template
            // survive the change of slant.
            QFont font = widget->font();
            font.setItalic(colours.bItalic);
            widget->setFont(font);
        }
    }
    widget->update();
}

RECT WindowRect(HWND window) {
    const QWidget* widget = WidgetOf(window);
    // A top-level window's frameGeometry is already in screen coordinates and includes the title
    // bar; a child's geometry is relative to its parent and has to be mapped. The right and bottom
    // edges are exclusive: an 80 by 20 control at (100, 50) gives {100, 50, 180, 70}.
    if (widget->isWindow()) {
        return ToRect(widget->frameGeometry());
    }
    return ToRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

RECT WorkArea(HWND window) {
    const QWidget* widget = WidgetOf(window);
    // With no screen at all the result is the empty rectangle {0, 0, 0, 0}.
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return ToRect(screen ? screen->availableGeometry() : QRect());
}

void MoveWindow(HWND window, int x, int y) {
    // For a top-level window this places the corner of the frame, the same corner WindowRect
    // reports; for a child the position is relative to its parent.
    WidgetOf(window)->move(x, y);
}

RECT ClientRect(HWND window) {
    const QWidget* widget = WidgetOf(window);
    return {0, 0, widget->width(), widget->height()};
}

void SetClientSize(HWND window, int width, int height) {
    // Qt holds the size within the window's minimum and maximum, so a dialog that its constructor
    // gave a fixed size stays as it is, and a resizable one does not go below its template.
    WidgetOf(window)->resize(width, height);
}

void SetControlRect(HWND control, RECT box) {
    // A scrolling static is moved by its scroll area, which sizes the label inside it; for other
    // controls BoxOf returns the control itself. The edges become a size here: {10, 20, 110, 44}
    // is 100 wide and 24 high.
    DialogWindow::BoxOf(WidgetOf(control))
        ->setGeometry(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

DialogBaseUnits BaseUnits(HWND dialog) {
    auto* window = dynamic_cast<const DialogWindow*>(WidgetOf(dialog));
    return window ? window->Units() : DialogBaseUnits{4, 8};
}

// As QLineEdit measures itself: the text, its margins, and the frame the style draws round them.
int WidthToShow(HWND edit, std::u16string_view text) {
    auto* line = qobject_cast<const QLineEdit*>(WidgetOf(edit));
    if (line == nullptr) {
        return 0;
    }
    const QFontMetrics metrics(line->font());
    const QMargins margins = line->textMargins() + line->contentsMargins();
    constexpr int kLineEditMargins = 2 * 2;  // QLineEdit's own, either side of the text
    constexpr int kCaret = 1;
    // Text 60 pixels wide with no margins makes contents of 60 + 4 + 1 = 65, to which the style
    // then adds its frame.
    const QSize contents(metrics.horizontalAdvance(ToQString(text)) + kLineEditMargins + kCaret +
                             margins.left() + margins.right(),
                         metrics.height());
    QStyleOptionFrame option;
    option.initFrom(line);
    // A line width of 0 tells the style that there is no frame to allow for, as in an edit whose
    // template lacks WS_BORDER.
    option.lineWidth = line->hasFrame()
                           ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return line->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, line).width();
}

// As QLabel lays out plain text: its words wrapped in the box inside its margins and frame.
int HeightToShow(HWND control, std::u16string_view text, int width) {
    auto* label = qobject_cast<const QLabel*>(WidgetOf(control));
    if (label == nullptr) {
        return 0;
    }
    const QMargins margins = label->contentsMargins();
    const int inset = 2 * (label->frameWidth() + std::max(label->margin(), 0));
    // The width left for words: a box of 100 with a frame of 1, a margin of 2 and no contents
    // margins has an inset of 6 and room for 94. The floor of 1 keeps the layout rectangle valid
    // when the box is narrower than its own margins.
    const int room = std::max(1, width - margins.left() - margins.right() - inset);
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room, 2000),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs,
                          ToQString(text));
    // Gives back vertically what surrounds the text, so the result is the height of the whole
    // control, not of its words.
    return needed.height() + margins.top() + margins.bottom() + inset;
}

HWND Owner(HWND window) {
    // Going up to the parent's window matters for a scrolling static, whose direct parent is the
    // scroll area's viewport and not the dialog. A window without a parent has no owner and gives
    // null.
    QWidget* parent = WidgetOf(window)->parentWidget();
    return parent ? HandleOf(parent->window()) : nullptr;
}

// The desktop keeps one icon per window in all its sizes: the two slots' images together.
HICON SetIcon(HWND window, HICON image, bool big) {
    QWidget* widget = WidgetOf(window);
    const char* slot = big ? kBigIcon : kSmallIcon;
    // Taken before the slot is overwritten, and handed back without being destroyed. The slots
    // hold bare pointers that are read again on the next call for either size, so an icon must
    // stay alive until its slot has been given another image or null.
    const HICON previous = PointerProperty<HICON__>(widget, slot);
    SetPointerProperty(widget, slot, image);
    const QIcon* bigIcon = IconOf(PointerProperty<HICON__>(widget, kBigIcon));
    const QIcon* smallIcon = IconOf(PointerProperty<HICON__>(widget, kSmallIcon));
    QIcon combined;
    // One icon set in both slots is added only once, and an empty slot is skipped. The pixmaps are
    // copied into the combined icon, so a 32 pixel big icon and a 16 pixel small one give the
    // desktop both sizes to choose from.
    for (const QIcon* icon : {bigIcon, smallIcon == bigIcon ? nullptr : smallIcon}) {
        if (icon != nullptr) {
            for (const QSize& size : icon->availableSizes()) {
                combined.addPixmap(icon->pixmap(size));
            }
        }
    }
    widget->setWindowIcon(combined);
    return previous;
}

}  // namespace afx::backend
