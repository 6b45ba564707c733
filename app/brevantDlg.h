// The calculator dialog: four quantity fields, Calculate, Clear and a status line, as a view of
// the calculator model, in the user's language with the user's decimal mark. Each field carries a
// readout of the exact value it stands for, as its tooltip and its description to screen readers,
// and is drawn as what it holds: typed text, a result, or a result a change has left behind.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/window_texts.h"
#include "i18n/translation.h"
#include "platform/afxwin.h"
#include "resources/resource.h"
#include "solver/calculator.h"

// A text of the dialog that speaks the user's language, and the control that shows it.
struct ControlText {
    int nID;
    Message message;
};
inline constexpr std::array kControlTexts{
    ControlText{IDC_INSTRUCTION, window_texts::kInstruction},
    ControlText{IDC_VOLTS_LABEL, window_texts::kVoltsLabel},
    ControlText{IDC_AMPS_LABEL, window_texts::kAmpsLabel},
    ControlText{IDC_OHMS_LABEL, window_texts::kOhmsLabel},
    ControlText{IDC_WATTS_LABEL, window_texts::kWattsLabel},
    ControlText{IDC_CALCULATE, window_texts::kCalculateButton},
    ControlText{IDC_CLEAR, window_texts::kClearButton},
    ControlText{IDC_PARTS_LABEL, window_texts::kPartsLabel},
    ControlText{IDC_CREDIT_NAME, window_texts::kCreditName},
    ControlText{IDC_CREDIT_FORMULAS, window_texts::kCreditFormulas},
    ControlText{IDC_CREDIT_AUTHORS, window_texts::kCreditAuthors},
};
// The message in the translation's language as its control shows it: the version, such as "1.0",
// in place of %1$s.
std::u16string ControlTextIn(const Translation& translation, const Message& message);

class CBrevantDlg : public CDialog {
public:
    explicit CBrevantDlg(CWnd* pParent = nullptr);
    // The same in a language other than the user's, a tag such as "de" or "pt_BR".
    explicit CBrevantDlg(std::string_view language, CWnd* pParent = nullptr);
    ~CBrevantDlg() override;

protected:
    DECLARE_MESSAGE_MAP()

    // Called by OnInitDialog: binds the fields and the status line to the members.
    void DoDataExchange(CDataExchange* pDX) override;
    // Called once the dialog's window exists, before it is shown.
    BOOL OnInitDialog() override;

    // Called for Escape: clears the fields where any holds text, and otherwise ends the dialog.
    void OnCancel() override;
    // Called for Undo in a field: right after Clear or Escape, puts back what they emptied.
    BOOL OnEditUndo() override;
    BOOL CanEditUndo() const override;
    // Called before each control is drawn: a field's colours say whose its text is.
    CtlColors OnCtlColor(CWnd* pWnd, UINT nCtlColor) override;
    // Called to draw the panel of parts to buy, and to ask its height at a width.
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct) override;
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct) override;

    // Called when "Calculate" is clicked, or Enter is pressed outside a button.
    void OnCalculate();
    // Called when "Clear" is clicked.
    void OnClear();
    // Called when Calculate or Clear takes the keyboard focus.
    void OnSetFocusButton(UINT nID);
    // Called when the text of a quantity field changes, typed, pasted or set.
    void OnChangeField(UINT nID);
    // Called when a quantity field takes the keyboard focus.
    void OnSetFocusField(UINT nID);
    // Called when a quantity field loses the keyboard focus.
    void OnKillFocusField(UINT nID);

    // Moves the model's texts, readouts and status into the controls.
    void UpdateDisplay();
    // Makes the window as large as its texts need at the start: fields that show 24 characters,
    // and a status line that shows what the program says before anything is typed.
    void SizeForTexts();

    CEdit m_editWatts;
    CEdit m_editVolts;
    CEdit m_editOhms;
    CEdit m_editAmps;
    HICON m_hIcon;
    CStatic m_staticStatus;
    CStatic m_staticParts;
    // The user's language, chosen once for the dialog's texts and the model's.
    Translation m_translation;
    Calculator m_calculator;
    // Set while UpdateDisplay writes the fields, whose changes are then the program's own.
    bool m_bWritingFields = false;

private:
    // Each quantity field once: its control, the model's field, and the member bound to it.
    struct FieldControl {
        int nID;
        Field field;
        CEdit CBrevantDlg::*pEdit;
    };
    static const FieldControl kFieldControls[kFieldCount];
    static const FieldControl* FieldControlOf(UINT nID);
    const FieldControl* FieldControlOf(const CWnd* pWnd) const;
};
