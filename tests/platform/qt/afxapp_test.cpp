// The application core: AfxWinMain runs the application, names it to the desktop, and has Qt's
// own texts in the program's language.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform_fixture.h"
#include "resources/version.h"

#define VERSION_TEXT_(a, b, c, d) #a "." #b "." #c "." #d
#define VERSION_TEXT(a, b, c, d) VERSION_TEXT_(a, b, c, d)

namespace {

TEST(Startup, AfxWinMainRunsInitInstanceAndNamesTheApplication) {
    char16_t commandLine[] = u"--anything at all";
    const int before = testApp.initialised;
    EXPECT_EQ(AfxGetApp(), &testApp);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(testApp.initialised, before + 1);
    EXPECT_EQ(QCoreApplication::applicationName(), "brevant");
    EXPECT_EQ(QCoreApplication::applicationVersion(),
              VERSION_TEXT(BREVANT_VERSION_MAJOR, BREVANT_VERSION_MINOR, BREVANT_VERSION_PATCH,
                           BREVANT_VERSION_BUILD));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "brevant");
}

// Qt's own words, an edit's context menu say, come from Qt's translations for the language the
// program speaks, and go back to Qt's English with it.
TEST(Startup, QtSpeaksTheProgramsLanguage) {
    char16_t commandLine[] = u"";
    setenv("LANGUAGE", "de", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Kopieren");
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
}

}  // namespace
