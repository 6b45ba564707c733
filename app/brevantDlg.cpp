#include "brevantDlg.h"

#include <string_view>

#include "i18n/message_format.h"
#include "partsDrawing.h"
#include "resources/version.h"

BEGIN_MESSAGE_MAP(CBrevantDlg, CDialog)
ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
ON_BN_CLICKED(IDC_CLEAR, OnClear)
ON_CONTROL_RANGE(BN_SETFOCUS, IDC_CALCULATE, IDC_CLEAR, OnSetFocusButton)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VOLTS, IDC_WATTS, OnChangeField)
ON_CONTROL_RANGE(EN_SETFOCUS, IDC_VOLTS, IDC_WATTS, OnSetFocusField)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_VOLTS, IDC_WATTS, OnKillFocusField)
END_MESSAGE_MAP()

const CBrevantDlg::FieldControl CBrevantDlg::kFieldControls[kFieldCount] = {
    {IDC_VOLTS, Field::kVolts, &CBrevantDlg::m_editVolts},
    {IDC_AMPS, Field::kAmps, &CBrevantDlg::m_editAmps},
    {IDC_OHMS, Field::kOhms, &CBrevantDlg::m_editOhms},
    {IDC_WATTS, Field::kWatts, &CBrevantDlg::m_editWatts},
};

namespace {

// Marks the fields' changes as the program's own for as long as it lives, so that they are not
// taken for the user's typing.
class ProgramWrites {
public:
    explicit ProgramWrites(bool& writing) : m_writing(writing), m_was(writing) { writing = true; }
    ~ProgramWrites() { m_writing = m_was; }
    ProgramWrites(const ProgramWrites&) = delete;
    ProgramWrites& operator=(const ProgramWrites&) = delete;

private:
    bool& m_writing;
    bool m_was;
};

#define BREVANT_STR_(x) #x
#define BREVANT_STR(x) BREVANT_STR_(x)

}  // namespace

std::u16string ControlTextIn(const Translation& translation, const Message& message) {
    constexpr std::u16string_view kVersion =
        u"" BREVANT_STR(BREVANT_VERSION_MAJOR) "." BREVANT_STR(BREVANT_VERSION_MINOR);
    return ComposeMessage(Utf16FromUtf8(translation.Translate(message)), {kVersion});
}

CBrevantDlg::CBrevantDlg(CWnd* pParent) : CBrevantDlg(AfxGetLanguage(), pParent) {}

CBrevantDlg::CBrevantDlg(std::string_view language, CWnd* pParent)
    : CDialog(IDD_BREVANT_DIALOG, pParent),
      m_hIcon(AfxGetApp()->LoadIconW(IDR_MAINFRAME)),
      m_translation(language),
      m_calculator(m_translation, AfxGetDecimalMark()) {}

CBrevantDlg::~CBrevantDlg() = default;

const CBrevantDlg::FieldControl* CBrevantDlg::FieldControlOf(UINT nID) {
    for (const FieldControl& f : kFieldControls) {
        if (static_cast<UINT>(f.nID) == nID) {
            return &f;
        }
    }
    return nullptr;
}

const CBrevantDlg::FieldControl* CBrevantDlg::FieldControlOf(const CWnd* pWnd) const {
    for (const FieldControl& f : kFieldControls) {
        if (&(this->*f.pEdit) == pWnd) {
            return &f;
        }
    }
    return nullptr;
}

void CBrevantDlg::DoDataExchange(CDataExchange* pDX) {
    CWnd::DoDataExchange(pDX);
    for (const FieldControl& f : kFieldControls) {
        DDX_Control(pDX, f.nID, this->*f.pEdit);
    }
    DDX_Control(pDX, IDC_STATUS, m_staticStatus);
    DDX_Control(pDX, IDC_PARTS, m_staticParts);
}

BOOL CBrevantDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    for (const ControlText& t : kControlTexts) {
        SetDlgItemTextW(t.nID, CString(ControlTextIn(m_translation, t.message)));
    }
    SizeForTexts();
    CenterWindow(GetDesktopWindow());
    // Enter in a field calculates, as in every calculator.
    SetDefID(IDC_CALCULATE);
    UpdateDisplay();
    // TRUE leaves the focus to the platform, which gives it to the first field.
    return TRUE;
}

void CBrevantDlg::OnCancel() {
    if (!m_calculator.Escape()) {
        CDialog::OnCancel();
        return;
    }
    UpdateDisplay();
    m_editVolts.SetFocus();
}

BOOL CBrevantDlg::OnEditUndo() {
    if (!m_calculator.PutBack()) {
        return FALSE;
    }
    UpdateDisplay();
    return TRUE;
}

BOOL CBrevantDlg::CanEditUndo() const {
    return m_calculator.CanPutBack();
}

// A result stands on the desktop's read-only face; one a change has left behind is set in
// italic, in the same text colour: as readable as a fresh one, and told from it by its shape, not
// by a colour alone.
CtlColors CBrevantDlg::OnCtlColor(CWnd* pWnd, UINT nCtlColor) {
    const FieldControl* f = FieldControlOf(pWnd);
    if (f == nullptr || !m_calculator.IsResult(f->field)) {
        return CDialog::OnCtlColor(pWnd, nCtlColor);
    }
    return {COLOR_WINDOWTEXT, COLOR_BTNFACE, m_calculator.IsStale(f->field)};
}

void CBrevantDlg::OnCalculate() {
    m_calculator.Calculate();
    UpdateDisplay();
}

void CBrevantDlg::OnClear() {
    m_calculator.Clear();
    UpdateDisplay();
    // Typing goes on where a new calculation starts.
    m_editVolts.SetFocus();
}

void CBrevantDlg::OnSetFocusButton(UINT nID) {
    m_calculator.FocusCommand(nID == IDC_CALCULATE ? Command::kCalculate : Command::kClear);
    UpdateDisplay();
}

void CBrevantDlg::OnChangeField(UINT nID) {
    const FieldControl* f = FieldControlOf(nID);
    if (m_bWritingFields || f == nullptr) {
        return;
    }
    CString text;
    (this->*f->pEdit).GetWindowTextW(text);
    m_calculator.Edit(f->field, text);
    UpdateDisplay();
}

void CBrevantDlg::OnSetFocusField(UINT nID) {
    if (const FieldControl* f = FieldControlOf(nID)) {
        m_calculator.Focus(f->field);
        UpdateDisplay();
    }
}

void CBrevantDlg::OnKillFocusField(UINT nID) {
    if (const FieldControl* f = FieldControlOf(nID)) {
        m_calculator.Leave(f->field);
    }
}

// Only texts that differ are written, so a field being typed in keeps its caret and selection.
void CBrevantDlg::UpdateDisplay() {
    const ProgramWrites writes(m_bWritingFields);
    for (const FieldControl& f : kFieldControls) {
        CEdit& edit = this->*f.pEdit;
        const std::u16string_view text = m_calculator.Text(f.field);
        CString shown;
        edit.GetWindowTextW(shown);
        if (std::u16string_view(shown) != text) {
            edit.SetWindowTextW(CString(text));
        }
        edit.SetToolTipText(CString(m_calculator.Readout(f.field)));
        edit.Invalidate();
    }
    const CString status(m_calculator.Status());
    m_staticStatus.SetWindowTextW(status);
    // Nothing the status line says is cut: the window grows for it, and past the work area the
    // status line scrolls.
    GrowToShowText(IDC_STATUS, status);
    // The panel's text is what screen readers read of it, told only when it changes; its drawing
    // follows the model.
    const CString parts(m_calculator.Parts());
    CString shown;
    m_staticParts.GetWindowTextW(shown);
    if (shown != parts) {
        m_staticParts.SetWindowTextW(parts);
    }
    GrowToShowText(IDC_PARTS, parts);
    m_staticParts.Invalidate();
}

void CBrevantDlg::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct) {
    if (nIDCtl == IDC_PARTS) {
        DrawPartsPanel(*lpDrawItemStruct->pDC, lpDrawItemStruct->rcItem, m_calculator.PartsLines());
    }
}

void CBrevantDlg::OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct) {
    if (nIDCtl == IDC_PARTS) {
        lpMeasureItemStruct->itemHeight = static_cast<UINT>(MeasurePartsPanel(
            *lpMeasureItemStruct->pDC, static_cast<int>(lpMeasureItemStruct->itemWidth),
            m_calculator.PartsLines()));
    }
}

void CBrevantDlg::SizeForTexts() {
    // Room for 24 characters of what one types into a field: an expression, or a value with its
    // unit and a note; digits stand for them, as wide as any character the fields mostly hold.
    constexpr std::size_t kFieldCharacters = 24;
    const CString digits(std::u16string(kFieldCharacters, u'0'));
    for (const FieldControl& f : kFieldControls) {
        GrowToShowText(f.nID, digits);
    }
    GrowToShowText(IDC_STATUS, CString(m_calculator.Status()));
    GrowToShowText(IDC_PARTS, CString(m_calculator.Parts()));
}
