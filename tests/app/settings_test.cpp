// What only the null back end can set up in-process: the user's number settings and languages,
// and the program's standard output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "modal_driver.h"
#include "null/afxnull.h"
#include "resources/resource.h"
#include "version_number.h"

namespace {

// The decimal mark the platform gives is the one results are written with, and the other mark
// groups thousands.
TEST(Settings, ResultsTakeTheUsersDecimalMark) {
    afx::null::SetDecimalMark(u',');
    RunProgram([](DialogDriver& d) {
        d.Click(IDC_OHMS);
        d.Keys(u"4k7");
        d.Click(IDC_VOLTS);
        d.Keys(u"12");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(d.Text(IDC_AMPS), u"2,55319 mA");
        d.Click(IDC_OHMS);
        d.Key(TestKey::kSelectAll);
        d.Keys(u"1.000");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(d.Text(IDC_AMPS), u"12 mA");
        d.Key(TestKey::kEscape);
        d.Key(TestKey::kEscape);
    });
    afx::null::SetDecimalMark(u'.');
}

// The user's languages as gettext reads them, for as long as it lives.
class UserLanguages {
public:
    UserLanguages(const char* language, const char* locale) {
        setenv("LANGUAGE", language, 1);
        setenv("LC_ALL", locale, 1);
    }
    ~UserLanguages() {
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
    }
    UserLanguages(const UserLanguages&) = delete;
    UserLanguages& operator=(const UserLanguages&) = delete;
};

// In German the dialog's words, the names screen readers read, the keys and the status line are
// German, and results take the decimal mark of the number settings.
TEST(Settings, TheDialogSpeaksTheUsersLanguage) {
    const UserLanguages german("de", "de_DE.UTF-8");
    afx::null::SetDecimalMark(u',');
    RunProgram([](DialogDriver& d) {
        EXPECT_EQ(d.Title(), u"Brevant");
        const std::pair<int, std::u16string> texts[] = {
            {IDC_INSTRUCTION, u"Geben Sie zwei bekannte Werte ein, um die anderen zu berechnen"},
            {IDC_VOLTS_LABEL, u"Spannung"},
            {IDC_AMPS_LABEL, u"Strom"},
            {IDC_OHMS_LABEL, u"Widerstand"},
            {IDC_WATTS_LABEL, u"Leistung"},
            {IDC_CALCULATE, u"&Berechnen"},
            {IDC_CLEAR, u"&L\u00f6schen"},
            {IDC_CREDIT_NAME, u"Brevant 1.0 \u00b7 Ohmsches Gesetz"},
            {IDC_CREDIT_FORMULAS, u"U = R \u00d7 I   P = U \u00d7 I"},
        };
        for (const auto& [id, text] : texts) {
            EXPECT_EQ(d.Text(id), text) << id;
        }
        EXPECT_EQ(d.NameGiven(IDC_VOLTS), u"Spannung");
        EXPECT_EQ(d.NameGiven(IDC_WATTS), u"Leistung");
        d.Keys(u"12");
        d.Click(IDC_OHMS);
        d.Keys(u"4k7");
        d.AltKey(u'b');
        EXPECT_EQ(d.Text(IDC_AMPS), u"2,55319 mA");
        EXPECT_TRUE(d.Text(IDC_STATUS).starts_with(u"Berechnet aus Spannung und Widerstand."));
        d.AltKey(u'l');
        EXPECT_EQ(d.Text(IDC_VOLTS), u"");
        d.Key(TestKey::kEscape);
    });
    afx::null::SetDecimalMark(u'.');
}

// The language and the number settings are apart: English words with German numbers.
TEST(Settings, EnglishWordsTakeGermanNumbers) {
    const UserLanguages english("en", "de_DE.UTF-8");
    afx::null::SetDecimalMark(u',');
    RunProgram([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_VOLTS_LABEL), u"Volts");
        EXPECT_EQ(d.Text(IDC_CALCULATE), u"&Calculate");
        d.Keys(u"1,5");
        d.Click(IDC_OHMS);
        d.Keys(u"100");
        d.Key(TestKey::kEnter);
        EXPECT_EQ(d.Text(IDC_AMPS), u"15 mA");
        EXPECT_EQ(d.Text(IDC_WATTS), u"22,5 mW");
        EXPECT_TRUE(d.Text(IDC_STATUS).starts_with(u"Solved from Volts and Ohms."));
        d.Key(TestKey::kEscape);
        d.Key(TestKey::kEscape);
    });
    afx::null::SetDecimalMark(u'.');
}

// --version and --help write their text and end the program, with no window.
TEST(Settings, VersionAndHelpAnswerWithoutAWindow) {
    const struct {
        std::u16string line;
        std::u16string start;
    } requests[] = {
        {u"--version", u"brevant " + VersionNumber() + u"\n"},
        {u"--help --volts 12", u"Usage: brevant [--help | --version]\n"},
        {u"--help", u"Aufruf: brevant [--help | --version]\n\nBrevant, ein Rechner"},
    };
    for (auto r : requests) {
        // The last in German, as the user asks.
        const bool german = r.start.starts_with(u"Aufruf");
        const UserLanguages languages(german ? "de" : "", german ? "de_DE.UTF-8" : "C.UTF-8");
        const std::size_t before = afx::null::Written().size();
        EXPECT_EQ(WinMain(nullptr, nullptr, r.line.data(), SW_SHOWNORMAL), 0) << r.start.size();
        EXPECT_TRUE(afx::null::Written().substr(before).starts_with(r.start));
        EXPECT_EQ(afx::null::ActiveDialog(), nullptr);
    }
}

}  // namespace
