// The dialog manager: builds a modal dialog's window from its template, maps dialog units to
// pixels in the template's font, creates the controls in template order, reports focus moves,
// and turns Enter, Escape and the close button into the dialog's commands.
#include "dlgwindow.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QToolTip>

#include "afxqt.h"
#include "backend.h"
#include "drawnstatic.h"

namespace afx {

namespace {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return BaseUnitsOfFont(metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                           metrics.height());
}

QRect MapToPixels(const DialogBaseUnits& units, short x, short y, short cx, short cy) {
    const PixelRect r = MapDialogRect(units, x, y, cx, cy);
    return QRect(r.x, r.y, r.cx, r.cy);
}

// "System" names the desktop's own interface font; any other face is asked for by name.
QFont DialogFont(const DialogTemplate& t) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if ((t.style & DS_SETFONT) == 0) {
        return font;
    }
    if (t.typeface != u"System") {
        font.setFamilies({ToQString(t.typeface)});
    }
    font.setPointSize(t.pointSize);
    return font;
}

// Statics keep to their alignment and wrap words, as static text always has.
QLabel* CreateStatic(QWidget* parent, const DialogTemplateItem& item) {
    auto* label = new QLabel(ToQString(item.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (item.style & SS_TYPEMASK) {
        case SS_CENTER:
            horizontal = Qt::AlignHCenter;
            break;
        case SS_RIGHT:
            horizontal = Qt::AlignRight;
            break;
        default:
            break;
    }
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

// A static that scrolls stands in a scroll area of no frame of its own, which shows its scroll bar
// only when the text is taller than the box; the static itself is sized to its text, so screen
// readers find all of it where it is drawn. It takes no focus, so the tab order stays.
QScrollArea* CreateScrollingStatic(QWidget* parent, const DialogTemplateItem& item) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(CreateStatic(nullptr, item));
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QLineEdit* CreateEdit(QWidget* parent, const DialogTemplateItem& item) {
    auto* edit = new QLineEdit(ToQString(item.text), parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((item.style & 0x3) == ES_CENTER) {
        horizontal = Qt::AlignHCenter;
    } else if ((item.style & 0x3) == ES_RIGHT) {
        horizontal = Qt::AlignRight;
    }
    edit->setAlignment(horizontal | Qt::AlignVCenter);
    return edit;
}

// A push button with the keyboard focus draws a dotted ring inside its frame, in its text's
// colour: the style's own sign of the focus can look just like the default button's.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            constexpr int kInset = 4;
            painter.drawRect(rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
        }
    }
};

// A push button starts as the default button when its template says so; from then on the look
// follows the focus (see UpdateDefaultButtonLook).
QPushButton* CreateButton(QWidget* parent, const DialogTemplateItem& item) {
    auto* button = new PushButton(ToQString(item.text), parent);
    button->setAutoDefault(false);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    return button;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& t, QWidget* parent)
    : QDialog(parent), m_owner(owner) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (t.style & WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    // The caption's OK button becomes the window's close button.
    if ((t.style & WS_SYSMENU) || (t.exStyle & WS_EX_CAPTIONOKBTN)) {
        flags |= Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(ToQString(t.caption));
    setSizeGripEnabled(false);
    setFont(DialogFont(t));

    const DialogBaseUnits units = BaseUnitsOf(font());
    const QRect frame = MapToPixels(units, t.x, t.y, t.cx, t.cy);
    // A resizable window is never smaller than its template.
    if (t.style & WS_THICKFRAME) {
        setMinimumSize(frame.size());
        resize(frame.size());
    } else {
        setFixedSize(frame.size());
    }
    move(frame.topLeft());

    QWidget* previousInTabOrder = nullptr;
    for (const DialogTemplateItem& item : t.items) {
        QWidget* control = nullptr;
        QWidget* box = nullptr;
        switch (item.classAtom) {
            case kStaticClass:
                if ((item.style & SS_TYPEMASK) == SS_OWNERDRAW) {
                    control = CreateOwnerDrawnStatic(this, item);
                } else if (item.style & WS_VSCROLL) {
                    QScrollArea* area = CreateScrollingStatic(this, item);
                    box = area;
                    control = area->widget();
                } else {
                    control = CreateStatic(this, item);
                }
                break;
            case kEditClass: {
                QLineEdit* edit = CreateEdit(this, item);
                const UINT id = item.id;
                connect(edit, &QLineEdit::textChanged, this,
                        [this, id] { m_owner.OnCmdMsg(id, EN_CHANGE); });
                control = edit;
                break;
            }
            case kButtonClass: {
                QPushButton* button = CreateButton(this, item);
                const UINT id = item.id;
                connect(button, &QPushButton::clicked, this,
                        [this, id] { m_owner.OnCmdMsg(id, BN_CLICKED); });
                control = button;
                break;
            }
            default:
                FatalProgrammingError("dialog template names an unknown control class",
                                      item.classAtom);
        }
        if (box == nullptr) {
            box = control;
        }
        control->setProperty(kControlId, static_cast<int>(item.id));
        box->setGeometry(MapToPixels(units, item.x, item.y, item.cx, item.cy));
        control->setEnabled((item.style & WS_DISABLED) == 0);
        box->setVisible((item.style & WS_VISIBLE) != 0);
        if (item.classAtom != kStaticClass) {
            control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
            if (previousInTabOrder != nullptr) {
                setTabOrder(previousInTabOrder, control);
            }
            previousInTabOrder = control;
        }
        control->installEventFilter(this);
        m_controls.push_back(control);
    }
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

void DialogWindow::OnFocusChanged(QWidget* now) {
    if (now == nullptr || now->parentWidget() != this) {
        return;
    }
    UpdateDefaultButtonLook();
    FocusMovedTo(m_owner, HandleOf(now));
}

void DialogWindow::UpdateDefaultButtonLook() {
    auto* look = qobject_cast<QPushButton*>(focusWidget());
    if (const UINT defId = DefaultButton(m_owner); look == nullptr && defId != 0) {
        look = qobject_cast<QPushButton*>(Control(static_cast<int>(defId)));
    }
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        button->setDefault(button == look);
    }
}

DialogWindow::~DialogWindow() {
    // Deleting the controls moves the focus; by then this is no dialog to tell.
    disconnect(m_focusWatch);
    DialogDestroying(m_owner);
}

QWidget* DialogWindow::BoxOf(QWidget* control) {
    QWidget* viewport = control->parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->widget() == control ? area : control;
}

void DialogWindow::ShowToolTip(QWidget* control) {
    QToolTip::showText(control->mapToGlobal(QPoint(0, 0)), control->toolTip(), control,
                       control->rect());
    // Qt puts it under the pointer; it is moved once it has the size its text gives it.
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible()) {
            const POINT at = ToolTipPosition(HandleOf(control), tip->width(), tip->height());
            tip->move(at.x, at.y);
        }
    }
}

DialogBaseUnits DialogWindow::Units() const {
    return BaseUnitsOf(font());
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    DialogResized(m_owner);
}

void DialogWindow::AskColours() {
    for (QWidget* control : m_controls) {
        backend::Invalidate(HandleOf(control));
    }
}

bool DialogWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        AskColours();
    }
    return handled;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && EditEvent(edit, event)) {
        return true;
    }
    // Qt answers a button's mnemonic with a click animated for a tenth of a second, and only then
    // pressed: what is typed meanwhile would go where the focus was, and the click would clear it
    // away. The button is pressed at once instead.
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button != nullptr && !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
            button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && text.size() == 1) {
            const UINT id = CommandForMnemonic(m_owner, text[0].unicode());
            auto* button = id ? qobject_cast<QPushButton*>(Control(static_cast<int>(id))) : nullptr;
            if (button != nullptr && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool DialogWindow::EditEvent(QLineEdit* edit, QEvent* event) {
    switch (event->type()) {
        // While an input method composes in an edit, Escape is the input method's, to give up
        // what it composes; the field and the dialog are left alone.
        case QEvent::InputMethod:
            edit->setProperty(kComposing,
                              !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty());
            return false;
        case QEvent::FocusOut:
            edit->setProperty(kComposing, false);
            return false;
        case QEvent::ToolTip:
            ShowToolTip(edit);
            return true;
        // The platform's Undo is the dialog's first, where it has something of its own to undo.
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && EditUndo(m_owner);
        case QEvent::ContextMenu:
            return CanEditUndo(m_owner) &&
                   ShowMenuWithUndo(edit, static_cast<QContextMenuEvent*>(event)->globalPos());
        default:
            return false;
    }
}

QAction* UndoActionOf(const QMenu& menu) {
    // Named by the words QLineEdit gives it, in the toolkit's language, before its shortcut.
    const QString undo = QLineEdit::tr("&Undo");
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(undo)) {
            return action;
        }
    }
    return nullptr;
}

// The edit's own menu, whose Undo, greyed where the edit has no typing to undo, is the dialog's.
bool DialogWindow::ShowMenuWithUndo(QLineEdit* edit, const QPoint& at) {
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QAction* undo = UndoActionOf(*menu);
    if (undo == nullptr) {
        return false;
    }
    undo->disconnect();
    undo->setEnabled(true);
    connect(undo, &QAction::triggered, this, [this] { EditUndo(m_owner); });
    menu->exec(at);
    return true;
}

QWidget* DialogWindow::FirstTabStop() const {
    for (QWidget* widget : m_controls) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* DialogWindow::Control(int id) const {
    for (QWidget* widget : m_controls) {
        if (widget->property(kControlId).toInt() == id) {
            return widget;
        }
    }
    return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const QWidget* focused = focusWidget();
    if (event->key() == Qt::Key_Escape && focused != nullptr &&
        focused->property(kComposing).toBool()) {
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        m_owner.OnCmdMsg(CommandForAction(m_owner, DialogAction::kEscape, 0), BN_CLICKED);
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        const UINT focusedId = focused ? focused->property(kControlId).toUInt() : 0;
        const UINT id = CommandForAction(m_owner, DialogAction::kEnter, focusedId);
        auto* button = id ? qobject_cast<QPushButton*>(Control(static_cast<int>(id))) : nullptr;
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    const UINT id = CommandForAction(m_owner, DialogAction::kClose, 0);
    if (id == 0) {
        event->accept();
        return;
    }
    event->ignore();
    m_owner.OnCmdMsg(id, BN_CLICKED);
}

void DialogWindow::reject() {
    m_owner.OnCmdMsg(CommandForAction(m_owner, DialogAction::kEscape, 0), BN_CLICKED);
}

}  // namespace afx
