// The calculator dialog: four quantity fields, Calculate and Clear. Each field carries a readout
// of the exact value it stands for, as its tooltip and its description to screen readers.
#pragma once

#include <string_view>

#include "platform/afxwin.h"

struct CircuitQuantities;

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

    // Called when "Calculate" is clicked, or Enter is pressed outside a button.
    void OnCalculate();
    // Called when "Clear" is clicked.
    void OnClear();
    // Called when the text of Watts changes, typed or set.
    void OnChangeWatts();
    // Called when the text of Volts changes, typed or set.
    void OnChangeVolts();
    // Called when the text of Ohms changes, typed or set.
    void OnChangeOhms();
    // Called when the text of Amps changes, typed or set.
    void OnChangeAmps();

    void ClearFields();
    // Shows what the field's text reads as, so a misreading is seen before Calculate.
    void ShowReadingOf(CEdit& edit, std::u16string_view unit);
    // Shows the exact values behind the four fields.
    void ShowReadouts(const CircuitQuantities& q);

    CEdit m_editWatts;
    CEdit m_editVolts;
    CEdit m_editOhms;
    CEdit m_editAmps;
    HICON m_hIcon;
    // Set while the dialog writes the fields itself, when their readouts are the dialog's to set.
    bool m_bWritingFields = false;
};
