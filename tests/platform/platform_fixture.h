// What the class library's tests share: dialogs of their own beside the calculator's template,
// to show dispatch through two levels of message map, a default button and a missing control;
// the application object they run under; and the calculator's template as it must read back.
#pragma once

#include <string>
#include <vector>

#include "app/platform/afxwin.h"
#include "resources/resource.h"

inline constexpr UINT IDD_TEST_DIALOG = 200;
inline constexpr UINT IDD_TEST_DEFAULT_DIALOG = 201;  // with a default push button
inline constexpr UINT IDD_TEST_EMPTY_DIALOG = 202;    // with no controls at all
inline constexpr int IDC_TEST_EDIT = 20;
inline constexpr int IDC_TEST_DERIVED = 10;
inline constexpr int IDC_TEST_INHERITED = 11;
inline constexpr int IDC_TEST_OVERRIDDEN = 12;
inline constexpr int IDC_TEST_DEFAULT = 13;

class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override {
        ++initialised;
        return FALSE;
    }
    int initialised = 0;
};

extern CTestApp testApp;

// The base dialog handles one button; the derived one adds another and replaces a third.
class CBaseTestDlg : public CDialog {
public:
    explicit CBaseTestDlg(UINT id = IDD_TEST_DIALOG) : CDialog(id) {}
    std::vector<std::string> calls;

protected:
    DECLARE_MESSAGE_MAP()
    void OnInherited() { calls.push_back("base inherited"); }
    void OnOverridden() { calls.push_back("base overridden"); }
};

class CDerivedTestDlg : public CBaseTestDlg {
public:
    using CBaseTestDlg::CBaseTestDlg;
    CEdit m_edit;
    bool initialised = false;
    int editChanges = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override {
        CBaseTestDlg::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
    }
    BOOL OnInitDialog() override {
        CBaseTestDlg::OnInitDialog();
        initialised = m_edit.m_hWnd != nullptr;
        return TRUE;
    }
    void OnDerived() { calls.push_back("derived"); }
    void OnOverriddenHere() { calls.push_back("derived overridden"); }
    void OnDefault() { calls.push_back("default"); }
    void OnEditChange() { ++editChanges; }
    void OnEditFocus(UINT nID) { focus.push_back("focus " + std::to_string(nID)); }
    void OnEditLeave(UINT nID) { focus.push_back("leave " + std::to_string(nID)); }

public:
    std::vector<std::string> focus;
};

// The calculator's template with nothing of the calculator's code: what the class library builds
// alone.
class CTemplateOnlyDlg : public CDialog {
public:
    CTemplateOnlyDlg() : CDialog(IDD_BREVANT_DIALOG) {}
};

// The calculator's controls as template 102 must hold them, in template order.
struct ExpectedItem {
    WORD classAtom;
    WORD id;
    const char16_t* text;  // null for a credit line, whose text is free but not empty
    short x, y, cx, cy;
    DWORD style;
};

extern const ExpectedItem kExpectedItems[17];
