// The test driver over Qt: Qt's test events into the dialog's widgets, found by template id.
#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/platform/qt/dlgwindow.h"
#include "dialog_driver.h"
#include "modal_run.h"

namespace {

std::u16string ToU16(const QString& text) {
    return text.toStdU16String();
}

// Works on a dialog that is already up and does not own it, so the window must outlive the driver.
// Keys go to whatever has the focus, everything else finds its control by id, and an id that is
// not there is recorded as a failure while the call goes on with the window itself. Boxes are in
// global coordinates, with right and bottom edges just past the last pixel.
class QtDriver final : public DialogDriver {
public:
    explicit QtDriver(QDialog* window) : m_window(window) {}

    void Keys(std::u16string_view text) override {
        // The target is looked up once, so the whole text goes to one widget even if a key in it
        // moves the focus.
        QWidget* target = Focus();
        for (char16_t c : text) {
            // QTest can turn an ASCII character into a key code. Others are sent as an unknown key
            // that carries the character as its text, one event for each UTF-16 unit, so a
            // surrogate pair arrives as two events.
            if (c < 0x80) {
                QTest::keyClick(target, static_cast<char>(c));
            } else {
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(QChar(c)),
                                    Qt::NoModifier);
            }
        }
    }

    void Key(TestKey key) override {
        QWidget* target = Focus();
        switch (key) {
            case TestKey::kTab:
                QTest::keyClick(target, Qt::Key_Tab);
                break;
            case TestKey::kBackTab:
                // Qt moves the focus backwards for Tab with Shift, just as it does for its
                // separate back-tab key.
                QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier);
                break;
            case TestKey::kEnter:
                QTest::keyClick(target, Qt::Key_Return);
                break;
            case TestKey::kKeypadEnter:
                QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case TestKey::kEscape:
                QTest::keyClick(target, Qt::Key_Escape);
                break;
            case TestKey::kSpace:
                QTest::keyClick(target, Qt::Key_Space);
                break;
            case TestKey::kSelectAll:
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
                break;
            case TestKey::kUndo:
                QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
                break;
        }
    }

    void Paste(std::u16string_view text) override {
        // This replaces the contents of the clipboard, and they stay there after the paste.
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(std::u16string(text)));
        QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
    }

    // A mnemonic shows the button pressed for a moment before it clicks; wait for the click.
    void AltKey(char16_t letter) override {
        QTest::keyClick(Focus(), static_cast<char>(letter), Qt::AltModifier);
        // The letter does not tell which button owns it, so all of them are watched. If none is
        // down, the wait ends at once.
        const auto buttons = m_window->findChildren<QPushButton*>();
        const bool released = QTest::qWaitFor(
            [&buttons] {
                return std::none_of(buttons.begin(), buttons.end(),
                                    [](const QPushButton* b) { return b->isDown(); });
            },
            2000);
        EXPECT_TRUE(released) << "a button stays pressed";
    }

    // The menu runs until it is closed: once it shows, its Undo is chosen, where it is enabled.
    void MenuUndo() override {
        QWidget* field = Focus();
        bool chosen = false;
        // The timer has to be set before the event is sent: sendEvent does not return while the
        // menu is open, and the timer fires inside the menu's own loop.
        QTimer::singleShot(0, [&chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* undo = menu ? afx::UndoActionOf(*menu) : nullptr;
            if (undo != nullptr && undo->isEnabled()) {
                undo->trigger();
                chosen = true;
            }
            // The menu is closed even when there was no Undo to choose, so that sendEvent returns
            // and the test fails instead of hanging.
            if (menu != nullptr) {
                menu->close();
            }
        });
        const QPoint at = field->rect().center();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &open);
        EXPECT_TRUE(chosen) << "the field's menu offered no Undo";
    }

    void Click(int id) override { QTest::mouseClick(Control(id), Qt::LeftButton); }
    void Close() override { m_window->close(); }

    // A button's text comes back with its ampersands, as it was set. Any other kind of control
    // gives an empty text, and so does the window that stands in for an unknown id.
    std::u16string Text(int id) override {
        QWidget* control = Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            return ToU16(edit->text());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            return ToU16(label->text());
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            return ToU16(button->text());
        }
        return {};
    }
    std::u16string ToolTip(int id) override { return ToU16(Control(id)->toolTip()); }
    std::u16string AccessibleName(int id) override { return Accessible(id, QAccessible::Name); }
    std::u16string AccessibleDescription(int id) override {
        return Accessible(id, QAccessible::Description);
    }
    // This is only the name set on the widget itself, and is empty if none was. AccessibleName
    // asks the accessibility interface instead, which can also take a name from a paired label or
    // from the control's text.
    std::u16string NameGiven(int id) override { return ToU16(Control(id)->accessibleName()); }
    bool ShowsAccessibleProperties() override { return true; }
    std::u16string Title() override { return ToU16(m_window->windowTitle()); }
    int FocusedId() override {
        QWidget* focus = m_window->focusWidget();
        // -1 means that nothing in the window has the focus, while 0 means that the focused widget
        // has no template id.
        return focus ? ControlIdOf(focus) : -1;
    }
    bool IsDefault(int id) override {
        auto* button = qobject_cast<QPushButton*>(Control(id));
        return button != nullptr && button->isDefault();
    }
    int Caret(int id) override {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        return edit ? edit->cursorPosition() : -1;
    }
    // Tells whether the control could show this text at its present size, whatever it shows now.
    // Each kind is measured by the room its style leaves for text, and a control of another kind
    // never fits.
    bool TextFits(int id, std::u16string_view text) override {
        QWidget* control = Control(id);
        const QString shown = QString::fromStdU16String(std::u16string(text));
        const QFontMetrics metrics(control->font());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Laid out by the label itself, as it would draw the text, in the box that shows it.
            const QString was = label->text();
            // heightForWidth measures the label's own text, so the candidate is put in and the old
            // text put back before any event can paint it. The height is compared with what shows,
            // which for a scrolling label is the viewport.
            label->setText(shown);
            const bool fits = label->heightForWidth(label->width()) <= Shown(label)->height();
            label->setText(was);
            const QStringList words =
                shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            // Wrapping does not break inside a word, so a single long word can pass the height
            // check and still be cut off at the side. A word 75 pixels wide fails in a label 60
            // wide.
            return fits && std::all_of(words.begin(), words.end(), [&](const QString& word) {
                       return metrics.horizontalAdvance(word) <= label->contentsRect().width();
                   });
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = shown;
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QString drawn = shown;
            // A single ampersand marks a mnemonic and is not drawn, while a double one draws one.
            // The doubles are set aside before the singles are removed, or they would vanish too:
            // "R&&D &Go" is measured as "R&D Go".
            drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            drawn.remove(u'&');
            drawn.replace(u'\x01', u'&');
            return metrics.horizontalAdvance(drawn) <= room.width();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Inside the frame, QLineEdit's margins of two pixels a side and the text margins.
            QStyleOptionFrame option;
            option.initFrom(edit);
            // initFrom fills in only the general state, so the frame's width is set by hand for
            // the style to subtract it.
            option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QRect contents =
                edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const QMargins margins = edit->textMargins();
            return metrics.horizontalAdvance(shown) <=
                   contents.width() - 4 - margins.left() - margins.right();
        }
        return false;
    }
    // Qt draws a character its font lacks from another font that has it.
    bool DrawsEveryCharacter(int) override { return true; }
    bool IsOpen() override { return m_window->isVisible(); }
    bool IsCentred() override {
        // On Wayland the compositor alone places windows, and a client never learns where.
        if (QGuiApplication::platformName() == "wayland") {
            return true;
        }
        // Centred before it was shown, when the frame's size is not yet known; so the frame's
        // width is all it may be off by.
        const QRect area = m_window->screen()->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        // The slack is the larger of what the frame adds across and down, plus one for rounding
        // the centres. A 300 by 400 window in a 302 by 430 frame may be off by max(2, 30) + 1 = 31
        // pixels.
        const int slack =
            std::max(frame.width() - m_window->width(), frame.height() - m_window->height()) + 1;
        return std::abs(frame.center().x() - area.center().x()) <= slack &&
               std::abs(frame.center().y() - area.center().y()) <= slack;
    }
    bool HasBothIcons() override {
        const auto sizes = m_window->windowIcon().availableSizes();
        return sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32));
    }

    // The colours come from the palette, not from drawn pixels, and from its active group, so they
    // do not depend on whether the window is active. An edit draws with other roles than a label
    // or a button. The mask drops the alpha byte, leaving 0xRRGGBB.
    Colours ColoursOf(int id) override {
        QWidget* control = Control(id);
        const QPalette& palette = control->palette();
        const bool edit = qobject_cast<QLineEdit*>(control) != nullptr;
        return {
            palette.color(QPalette::Active, edit ? QPalette::Text : QPalette::WindowText).rgb() &
                0xFFFFFFu,
            palette.color(QPalette::Active, edit ? QPalette::Base : QPalette::Window).rgb() &
                0xFFFFFFu,
            control->font().italic()};
    }
    // Pixels are stored row by row, so (x, y) is at y * width + x: in an image 10 wide, (3, 2) is
    // at 23. A label that scrolls is grabbed whole, including what its viewport hides. On a scaled
    // screen the image counts device pixels, unlike the boxes.
    Image Grab(int id) override {
        Settle();
        const QImage shot = Control(id)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Image image{shot.width(), shot.height(), {}};
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                image.pixels.push_back(shot.pixel(x, y) & 0xFFFFFFu);
            }
        }
        return image;
    }

    Box ClientBox() override {
        Settle();
        return GlobalBox(m_window, m_window->rect());
    }
    Box WorkAreaBox() override {
        const QRect area = m_window->screen()->availableGeometry();
        // QRect::right() is left + width - 1, so the edges are added up here instead: an area 1920
        // wide from 0 ends at 1920, not 1919. GlobalBox does the same, which lets the boxes be
        // compared directly.
        return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    }
    Box ControlBox(int id) override {
        Settle();
        QWidget* shown = Shown(Control(id));
        return GlobalBox(shown, shown->rect());
    }
    Box TextBox(int id) override {
        Settle();
        auto* label = qobject_cast<QLabel*>(Control(id));
        if (label == nullptr) {
            return ControlBox(id);
        }
        // Laid out with the label's own alignment and with wrapping, this is the area the words
        // take up, not the whole control. It is not cut to the viewport, so for a label that
        // scrolls it can reach beyond ControlBox.
        const QRect text =
            QFontMetrics(label->font())
                .boundingRect(label->contentsRect(),
                              int(label->alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs,
                              label->text());
        return GlobalBox(label, text);
    }
    Box ToolTipBox(int id) override {
        QWidget* control = Control(id);
        const QPoint at = control->rect().center();
        // Sending the help event directly brings up the tooltip without moving the mouse or
        // waiting for the hover delay.
        QHelpEvent hover(QEvent::ToolTip, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &hover);
        QWidget* tip = nullptr;
        const bool shown = QTest::qWaitFor(
            [&tip] {
                // Qt shows a tooltip in a top-level label of its own, outside the dialog's
                // children, and it is recognised here by the object name Qt gives it.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) {
                        tip = w;
                    }
                }
                return tip != nullptr;
            },
            5000);
        EXPECT_TRUE(shown) << "no tooltip showed";
        // The box is taken before the tooltip is hidden, while its widget is still there. If none
        // showed, the box is empty.
        const Box box = tip ? GlobalBox(tip, tip->rect()) : Box{};
        QToolTip::hideText();
        return box;
    }
    bool Scrolls(int id) override {
        Settle();
        auto* area = ScrollAreaOf(Control(id));
        return area != nullptr && area->verticalScrollBar()->isVisible();
    }
    void ResizeTo(int width, int height) override {
        // The window will not go below its minimum, so waiting for a smaller size would only time
        // out. With a minimum of 180 by 453, a request for 100 by 500 waits for 180 by 500.
        const QSize wanted = QSize(width, height).expandedTo(m_window->minimumSize());
        m_window->resize(wanted);
        // A compositor answers with the size it gives; wait for it, and for the controls.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->size() == wanted; }, 2000))
            << "the window did not take its new size";
        QCoreApplication::processEvents();
    }

private:
    // Layouts and scroll bars follow a new size through posted events: let them arrive first.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static Box GlobalBox(const QWidget* widget, const QRect& r) {
        const QPoint at = widget->mapToGlobal(r.topLeft());
        return {at.x(), at.y(), at.x() + r.width(), at.y() + r.height()};
    }
    // A scroll area holds its widget inside a viewport, so the area is the control's grandparent.
    // Comparing area->widget() rules out a widget that merely sits at that depth; null means that
    // the control does not scroll.
    static QScrollArea* ScrollAreaOf(QWidget* control) {
        QWidget* viewport = control->parentWidget();
        auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        return area != nullptr && area->widget() == control ? area : nullptr;
    }
    // What shows of a control: itself, or the view of the scroll area it stands in.
    static QWidget* Shown(QWidget* control) {
        QScrollArea* area = ScrollAreaOf(control);
        return area ? area->viewport() : control;
    }
    // With nothing focused, keys go to the window, so that Escape, for one, still reaches the
    // dialog.
    QWidget* Focus() const { return m_window->focusWidget() ? m_window->focusWidget() : m_window; }
    QWidget* Control(int id) const {
        QWidget* control = ControlById(m_window, id);
        if (control == nullptr) {
            ADD_FAILURE() << "the dialog has no control " << id;
            // Returning the window keeps the result from being null, so callers use it unchecked
            // and the rest of the test still runs.
            return m_window;
        }
        return control;
    }
    std::u16string Accessible(int id, QAccessible::Text what) const {
        // Qt keeps the interface and owns it, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(id));
        return accessible ? ToU16(accessible->text(what)) : std::u16string();
    }

    QDialog* m_window;
};

}  // namespace

// Call this before the dialog's modal loop starts, since the body is queued to run inside that
// loop. The driver exists only while the body runs, so the body must not keep a reference to it.
std::shared_ptr<bool> OnNextDialog(DriverBody body) {
    return OnModalDialog([body = std::move(body)](QDialog* window) {
        QtDriver driver(window);
        body(driver);
    });
}
