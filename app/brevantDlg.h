// The calculator dialog: four quantity fields, Calculate and Clear.
#pragma once

#include "platform/afxwin.h"

class CBrevantDlg : public CDialog {
public:
    explicit CBrevantDlg(CWnd* pParent = nullptr);
    ~CBrevantDlg() override;

protected:
    DECLARE_MESSAGE_MAP()

    // Called by OnInitDialog: binds the four fields to the members.
    void DoDataExchange(CDataExchange* pDX) override;
    // Called once the dialog's window exists, before it is shown.
    BOOL OnInitDialog() override;

    // Called when "Calculate" is clicked.
    void OnCalculate();
    // Called when "Clear" is clicked.
    void OnClear();

    void ClearFields();

    CEdit m_editWatts;
    CEdit m_editVolts;
    CEdit m_editOhms;
    CEdit m_editAmps;
    HICON m_hIcon;
};
