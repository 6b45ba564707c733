// Drives a dialog's real modal loop from a test: the body runs once the dialog is up, with its
// window, and sends Qt test events to it. A body that leaves the dialog open fails the test
// and the dialog is closed, so a broken ending never hangs the suite.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/platform/afxwin.h"
#include "qt/control_by_id.h"

// Lets a failed comparison of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Whether this platform lets a window ask to be activated.
inline bool CanAskForActivation() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

// Runs body on the modal dialog once the loop that is about to start has put it up. Returns a
// flag that turns true when the body ran; read it after the loop has ended.
inline std::shared_ptr<bool> OnModalDialog(std::function<void(QDialog*)> body) {
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [body = std::move(body), ran] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal dialog is up";
            QCoreApplication::exit(-1);
            return;
        }
        *ran = true;
        // Focus events reach only the active window, as under a desktop whose user is at it.
        // Where a client cannot ask for that (Wayland), the compositor gives it to a new window.
        if (CanAskForActivation()) {
            window->activateWindow();
        }
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000)) {
            ADD_FAILURE() << "the dialog did not become the active window";
        }
        body(window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the dialog is still open after the test body";
            window->done(-1);
        }
    });
    return ran;
}

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(QDialog*)>& body) {
    OnModalDialog(body);
    return dialog.DoModal();
}
