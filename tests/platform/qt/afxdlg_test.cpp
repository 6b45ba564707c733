// Data exchange: members bound to the dialog's controls, and a binding that cannot be made.
#include <gtest/gtest.h>

#include <string>

#include <QLineEdit>
#include <QTest>

#include "modal_run.h"
#include "platform_fixture.h"

namespace {

TEST(DataExchange, BindsTheMemberToTheControl) {
    CDerivedTestDlg dialog;
    RunModal(dialog, [&dialog](QDialog* window) {
        EXPECT_TRUE(dialog.initialised);
        auto* edit = ControlById<QLineEdit>(window, IDC_TEST_EDIT);
        CString text;
        dialog.m_edit.GetWindowTextW(text);
        EXPECT_EQ(std::u16string_view(text), u"start");

        // Any UTF-16 up to the edit's limit goes through unchanged, lone surrogates and NULs
        // included.
        std::u16string odd(kEditTextLimit - 2, u'7');
        odd[10] = 0xD800;
        odd[20] = 0xDFFF;
        edit->setText(QString::fromUtf16(odd.data(), odd.size()) + QChar(0) + "x");
        dialog.m_edit.GetWindowTextW(text);
        EXPECT_EQ(std::u16string_view(text), odd + u'\0' + u"x");

        dialog.m_edit.SetWindowTextW(u"written");
        EXPECT_EQ(edit->text(), "written");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

class CMissingControlDlg : public CDialog {
public:
    CMissingControlDlg() : CDialog(IDD_TEST_EMPTY_DIALOG) {}
    CEdit m_edit;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4242, m_edit); }
};

TEST(DataExchangeDeathTest, BindingAMissingControlStopsAndNamesTheId) {
    EXPECT_DEATH(
        {
            CMissingControlDlg dialog;
            dialog.DoModal();
        },
        "no control with id 4242");
}

}  // namespace
