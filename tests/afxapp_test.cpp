// The application core: AfxWinMain runs the application and names it to the desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform_fixture.h"

namespace {

TEST(Startup, AfxWinMainRunsInitInstanceAndNamesTheApplication) {
    char16_t commandLine[] = u"--anything at all";
    const int before = testApp.initialised;
    EXPECT_EQ(AfxGetApp(), &testApp);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(testApp.initialised, before + 1);
    EXPECT_EQ(QCoreApplication::applicationName(), "brevant");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.25");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "brevant");
}

}  // namespace
