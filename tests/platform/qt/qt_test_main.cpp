// Runs GoogleTest inside a headless Qt application, so tests can open real windows and drive
// their modal loops with Qt's test events.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests re-run the binary for just the dying test; with Qt's threads that is the safe
    // style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    auto* app = new QApplication(argc, argv);
    // Says which platform the windows really ran on, for the runs that choose one.
    std::fprintf(stderr, "Qt platform: %s\n", qPrintable(QGuiApplication::platformName()));
    const int result = RUN_ALL_TESTS();
    // Qt 6.4's Wayland client can wait forever as its display goes, on its own event thread
    // blocked in a read: there the process ends with the application still up, as the program
    // itself does.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    delete app;
    return result;
}
