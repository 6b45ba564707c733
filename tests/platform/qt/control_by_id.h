// Finds a Qt dialog's control by its template id, as the Qt back end tags it. Shared by the Qt
// tests and the benchmarks, so the tag's name is read from the back end in one place.
#pragma once

#include <QVariant>
#include <QWidget>

#include "app/platform/qt/afxqt.h"

// The control the template gave this id, or null.
template <class T = QWidget>
T* ControlById(QWidget* window, int id) {
    // All the descendants: a static that scrolls stands inside its scroll area.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->property(afx::kControlId).toInt() == id) {
            return qobject_cast<T*>(child);
        }
    }
    return nullptr;
}

// The template id of a control, or 0 for none.
inline int ControlIdOf(const QWidget* control) {
    return control->property(afx::kControlId).toInt();
}
