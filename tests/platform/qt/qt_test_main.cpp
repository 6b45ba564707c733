// Runs GoogleTest inside a headless Qt application, so tests can open real windows and drive
// their modal loops with Qt's test events.
#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests re-run the binary for just the dying test; with Qt's threads that is the safe
    // style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Says which platform the windows really ran on, for the runs that choose one.
    std::fprintf(stderr, "Qt platform: %s\n", qPrintable(QGuiApplication::platformName()));
    return RUN_ALL_TESTS();
}
