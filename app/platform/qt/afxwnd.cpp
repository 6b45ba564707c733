// The window core over Qt: text, icons and placement of a window or control, reached through its
// handle.
#include "afxwnd.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>

#include "afxapp.h"
#include "afxqt.h"

using namespace afx;

void CWnd::GetWindowTextW(CString& rString) const {
    const QWidget* widget = WidgetOf(m_hWnd);
    QString text;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (widget != nullptr) {
        text = widget->windowTitle();
    }
    rString = ToU16(text);
}

void CWnd::SetWindowTextW(LPCTSTR lpszString) {
    QWidget* widget = WidgetOf(m_hWnd);
    const QString text = ToQString(lpszString ? std::u16string_view(lpszString) : u"");
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        // Qt leaves the caret at the end and shows the tail, so a long number would read as a
        // short, wrong one.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (widget != nullptr) {
        widget->setWindowTitle(text);
    }
}

// The desktop keeps one icon per window in all its sizes; large takes the sizes from 32 pixels
// up, small the ones below. An icon without sizes of its kind gives all it has.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget == nullptr) {
        return nullptr;
    }
    const char* slot = bBigIcon ? kBigIcon : kSmallIcon;
    HICON previous = PointerProperty<HICON__>(widget, slot);
    SetPointerProperty(widget, slot, hIcon);

    QIcon combined;
    auto addSizes = [&combined](const QIcon* icon, bool big) {
        if (icon == nullptr) {
            return;
        }
        QList<QSize> sizes = icon->availableSizes();
        const auto wanted = [big](const QSize& s) { return (s.width() >= 32) == big; };
        if (std::any_of(sizes.begin(), sizes.end(), wanted)) {
            sizes.removeIf([&wanted](const QSize& s) { return !wanted(s); });
        }
        for (const QSize& size : sizes) {
            combined.addPixmap(icon->pixmap(size));
        }
    };
    addSizes(IconOf(PointerProperty<HICON__>(widget, kBigIcon)), true);
    addSizes(IconOf(PointerProperty<HICON__>(widget, kSmallIcon)), false);
    widget->setWindowIcon(combined);
    return previous;
}

void CWnd::SetToolTipText(LPCTSTR lpszText) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget == nullptr) {
        return;
    }
    const QString text = ToQString(lpszText ? std::u16string_view(lpszText) : u"");
    // Screen readers are told of every new description; an unchanged one is no news.
    if (widget->toolTip() == text && widget->accessibleDescription() == text) {
        return;
    }
    // Qt shows a tooltip's text as it was when it appeared; a readout must not lag its field.
    const bool showing =
        QToolTip::isVisible() && widget->underMouse() && QToolTip::text() == widget->toolTip();
    widget->setToolTip(text);
    widget->setAccessibleDescription(text);
    if (showing) {
        QToolTip::showText(QCursor::pos(), text, widget);
    }
}

CWnd* CWnd::SetFocus() {
    QWidget* had = QApplication::focusWidget();
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
    CWinApp* app = AfxGetApp();
    return had && app ? app->GetCWndFromMap(HandleOf(had)) : nullptr;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget == nullptr) {
        return;
    }
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    QRect over = workArea;
    if (pAlternateOwner != nullptr && pAlternateOwner != GetDesktopWindow()) {
        if (QWidget* owner = WidgetOf(pAlternateOwner->m_hWnd)) {
            over = owner->frameGeometry();
        }
    } else if (QWidget* parent = widget->parentWidget()) {
        over = parent->window()->frameGeometry();
    }
    QRect placed(QPoint(), widget->frameGeometry().size());
    placed.moveCenter(over.center());
    // Keep the whole window on the screen, as centring always has.
    if (!workArea.isEmpty()) {
        placed.moveLeft(
            std::clamp(placed.left(), workArea.left(),
                       std::max(workArea.left(), workArea.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), workArea.top(),
                       std::max(workArea.top(), workArea.bottom() - placed.height() + 1)));
    }
    widget->move(placed.topLeft());
}
