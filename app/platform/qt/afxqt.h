// The bridge between the class library's handles and Qt's objects, shared by the Qt back end's
// own sources and by nothing else: the handle casts, the conversions between QString and UTF-16
// text, and the properties the back end keeps on widgets.
#pragma once

#include <string>
#include <string_view>

#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "afxpriv.h"
#include "afxtypes.h"

namespace afx {

// Handles are the widgets and icons themselves, opaque to the code above the layer.
inline QWidget* WidgetOf(HWND hWnd) {
    return reinterpret_cast<QWidget*>(hWnd);
}
inline HWND HandleOf(QWidget* widget) {
    return reinterpret_cast<HWND>(widget);
}
inline const QIcon* IconOf(HICON hIcon) {
    return reinterpret_cast<const QIcon*>(hIcon);
}
inline HICON HandleOf(const QIcon* icon) {
    return reinterpret_cast<HICON>(const_cast<QIcon*>(icon));
}

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

inline RECT ToRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

namespace backend {
// A system colour (COLOR_...) in Qt's palette, as a control of this kind is drawn in it.
QColor SystemColour(const QPalette& palette, QPalette::ColorGroup group, int index, bool edit);
// The same as the control is drawn now, in its own palette.
QColor SystemColourOf(const QWidget& control, int index);
}  // namespace backend

// Properties kept on widgets: the control id from the template, whether an input method is
// composing in an edit, and the window's two icons.
inline constexpr char kControlId[] = "afxControlId";
inline constexpr char kComposing[] = "afxComposing";
inline constexpr char kBigIcon[] = "afxBigIcon";
inline constexpr char kSmallIcon[] = "afxSmallIcon";

template <class T>
T* PointerProperty(const QObject* object, const char* name) {
    return reinterpret_cast<T*>(object->property(name).value<quintptr>());
}

inline void SetPointerProperty(QObject* object, const char* name, const void* pointer) {
    object->setProperty(name, QVariant::fromValue(reinterpret_cast<quintptr>(pointer)));
}

}  // namespace afx
