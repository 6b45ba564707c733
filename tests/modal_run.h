// Drives a dialog's real modal loop from a test: the body runs once the dialog is up, with its
// window, and sends Qt test events to it. A body that leaves the dialog open fails the test
// and the dialog is closed, so a broken ending never hangs the suite.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/platform/afxwin.h"

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(QDialog*)>& body) {
    QTimer::singleShot(0, [&body] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal dialog is up";
            QCoreApplication::exit(-1);
            return;
        }
        body(window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the dialog is still open after the test body";
            window->done(-1);
        }
    });
    return dialog.DoModal();
}

// The control the template gave this id.
template <class T = QWidget>
T* ControlById(QWidget* window, int id) {
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property("afxControlId").toInt() == id) {
            return qobject_cast<T*>(child);
        }
    }
    return nullptr;
}
