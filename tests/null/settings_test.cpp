// What only the null back end can set up in-process: the user's number settings, and the
// program's standard output.
#include <gtest/gtest.h>

#include <string>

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

// --version and --help write their text and end the program, with no window.
TEST(Settings, VersionAndHelpAnswerWithoutAWindow) {
    const struct {
        std::u16string line;
        std::u16string start;
    } requests[] = {
        {u"--version", u"brevant " + VersionNumber() + u"\n"},
        {u"--help --volts 12", u"Usage: brevant [--help | --version]\n"},
    };
    for (auto r : requests) {
        const std::size_t before = afx::null::Written().size();
        EXPECT_EQ(WinMain(nullptr, nullptr, r.line.data(), SW_SHOWNORMAL), 0) << r.start.size();
        EXPECT_TRUE(afx::null::Written().substr(before).starts_with(r.start));
        EXPECT_EQ(afx::null::ActiveDialog(), nullptr);
    }
}

}  // namespace
