// The dialog manager: builds a modal dialog's window from its template, maps dialog units to
// pixels in the template's font, creates the controls in template order, pairs labels with
// fields, and turns Enter, Escape and the close button into the dialog's commands.
#include "dlgwindow.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "afxqt.h"

namespace afx {

namespace {

// Rounds a * b / c to the nearest whole number, halves away from zero, as dialog-unit mapping
// has always done.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Dialog base units of a font: the average width of the Latin letters, rounded, and the height.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const BaseUnits& units, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4),
                 MulDiv(cy, units.y, 8));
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

QLineEdit* CreateEdit(QWidget* parent, const DialogTemplateItem& item) {
    auto* edit = new QLineEdit(ToQString(item.text), parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    // An edit without a limit of its own holds at most 32,767 characters, typed or pasted, as
    // the platform's edits always have: beyond that a single line is unusable anyway, and its
    // layout alone makes every key seconds slow.
    edit->setMaxLength(kEditTextLimit);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((item.style & 0x3) == ES_CENTER) {
        horizontal = Qt::AlignHCenter;
    } else if ((item.style & 0x3) == ES_RIGHT) {
        horizontal = Qt::AlignRight;
    }
    edit->setAlignment(horizontal | Qt::AlignVCenter);
    return edit;
}

// A push button starts as the default button when its template says so; from then on the look
// follows the focus (see UpdateDefaultButtonLook).
QPushButton* CreateButton(QWidget* parent, const DialogTemplateItem& item) {
    auto* button = new QPushButton(ToQString(item.text), parent);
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

    const BaseUnits units = BaseUnitsOf(font());
    const QRect frame = MapDialogRect(units, t.x, t.y, t.cx, t.cy);
    setFixedSize(frame.size());
    move(frame.topLeft());

    std::vector<std::pair<const DialogTemplateItem*, QWidget*>> made;
    QWidget* previousInTabOrder = nullptr;
    for (const DialogTemplateItem& item : t.items) {
        QWidget* control = nullptr;
        switch (item.classAtom) {
            case kStaticClass:
                control = CreateStatic(this, item);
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
        control->setProperty(kControlId, static_cast<int>(item.id));
        control->setGeometry(MapDialogRect(units, item.x, item.y, item.cx, item.cy));
        control->setEnabled((item.style & WS_DISABLED) == 0);
        control->setVisible((item.style & WS_VISIBLE) != 0);
        if (item.classAtom != kStaticClass) {
            control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
            if (previousInTabOrder != nullptr) {
                setTabOrder(previousInTabOrder, control);
            }
            previousInTabOrder = control;
        }
        made.emplace_back(&item, control);
    }
    // Screen readers name each edit after its label.
    const std::vector<int> labels = LabelsOfEdits(t);
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* edit = qobject_cast<QLineEdit*>(made[i].second);
        auto* label = labels[i] >= 0 ? qobject_cast<QLabel*>(made[labels[i]].second) : nullptr;
        if (edit != nullptr && label != nullptr) {
            label->setBuddy(edit);
            edit->setAccessibleName(label->text());
        }
    }
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

void DialogWindow::OnFocusChanged(QWidget* now) {
    if (now == nullptr || now->parentWidget() != this) {
        return;
    }
    UpdateDefaultButtonLook();
    DialogAccess::FocusMovedTo(m_owner, HandleOf(now), now->property(kControlId).toUInt(),
                               qobject_cast<QLineEdit*>(now) != nullptr);
}

void DialogWindow::UpdateDefaultButtonLook() {
    auto* look = qobject_cast<QPushButton*>(focusWidget());
    if (const UINT defId = DialogAccess::DefID(m_owner); look == nullptr && defId != 0) {
        look = qobject_cast<QPushButton*>(Control(static_cast<int>(defId)));
    }
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        button->setDefault(button == look);
    }
}

DialogWindow::~DialogWindow() {
    // Deleting the controls moves the focus; by then this is no dialog to tell.
    disconnect(m_focusWatch);
    for (QWidget* widget : findChildren<QWidget*>()) {
        DetachWindow(HandleOf(widget));
    }
    DetachWindow(HandleOf(this));
    m_owner.m_hWnd = nullptr;
}

QWidget* DialogWindow::FirstTabStop() const {
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* DialogWindow::Control(int id) const {
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->property(kControlId).toInt() == id) {
            return widget;
        }
    }
    return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
