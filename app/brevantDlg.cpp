#include "brevantDlg.h"

#include "resources/resource.h"
#include "solver/circuit.h"
#include "solver/quantity_text.h"

BEGIN_MESSAGE_MAP(CBrevantDlg, CDialog)
ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
ON_BN_CLICKED(IDC_CLEAR, OnClear)
ON_EN_CHANGE(IDC_WATTS, OnChangeWatts)
ON_EN_CHANGE(IDC_VOLTS, OnChangeVolts)
ON_EN_CHANGE(IDC_OHMS, OnChangeOhms)
ON_EN_CHANGE(IDC_AMPS, OnChangeAmps)
END_MESSAGE_MAP()

CBrevantDlg::CBrevantDlg(CWnd* pParent)
    : CDialog(IDD_BREVANT_DIALOG, pParent), m_hIcon(AfxGetApp()->LoadIconW(IDR_MAINFRAME)) {}

CBrevantDlg::~CBrevantDlg() = default;

void CBrevantDlg::DoDataExchange(CDataExchange* pDX) {
    CWnd::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WATTS, m_editWatts);
    DDX_Control(pDX, IDC_VOLTS, m_editVolts);
    DDX_Control(pDX, IDC_OHMS, m_editOhms);
    DDX_Control(pDX, IDC_AMPS, m_editAmps);
}

BOOL CBrevantDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    CenterWindow(GetDesktopWindow());
    // Enter in a field calculates, as in every calculator; the buttons keep their look.
    SetDefID(IDC_CALCULATE);
    ClearFields();
    // TRUE leaves the focus to the platform, which gives it to the first field.
    return TRUE;
}

void CBrevantDlg::ClearFields() {
    m_bWritingFields = true;
    m_editWatts.SetWindowTextW(u"");
    m_editVolts.SetWindowTextW(u"");
    m_editOhms.SetWindowTextW(u"");
    m_editAmps.SetWindowTextW(u"");
    m_bWritingFields = false;
    ShowReadouts(CircuitQuantities{});
}

void CBrevantDlg::OnClear() {
    ClearFields();
}

// The fields are the only state: read all four, solve, and write all four back, whether or not
// any rule fired, so a blank or unreadable field comes back as "0.00000".
void CBrevantDlg::OnCalculate() {
    CString textWatts;
    CString textVolts;
    CString textOhms;
    CString textAmps;
    m_editWatts.GetWindowTextW(textWatts);
    m_editVolts.GetWindowTextW(textVolts);
    m_editOhms.GetWindowTextW(textOhms);
    m_editAmps.GetWindowTextW(textAmps);

    CircuitQuantities q{ParseQuantity(textWatts), ParseQuantity(textVolts), ParseQuantity(textOhms),
                        ParseQuantity(textAmps)};
    SolveCircuit(q);

    textWatts = FormatQuantity(q.watts);
    textVolts = FormatQuantity(q.volts);
    textOhms = FormatQuantity(q.ohms);
    textAmps = FormatQuantity(q.amps);

    // Five decimals are not the whole value: the readouts show the solved floats themselves,
    // not what the written texts would read back as.
    m_bWritingFields = true;
    m_editWatts.SetWindowTextW(textWatts);
    m_editVolts.SetWindowTextW(textVolts);
    m_editOhms.SetWindowTextW(textOhms);
    m_editAmps.SetWindowTextW(textAmps);
    m_bWritingFields = false;
    ShowReadouts(q);
}

void CBrevantDlg::OnChangeWatts() {
    ShowReadingOf(m_editWatts, kUnitWatts);
}

void CBrevantDlg::OnChangeVolts() {
    ShowReadingOf(m_editVolts, kUnitVolts);
}

void CBrevantDlg::OnChangeOhms() {
    ShowReadingOf(m_editOhms, kUnitOhms);
}

void CBrevantDlg::OnChangeAmps() {
    ShowReadingOf(m_editAmps, kUnitAmps);
}

void CBrevantDlg::ShowReadingOf(CEdit& edit, std::u16string_view unit) {
    if (m_bWritingFields) {
        return;
    }
    CString text;
    edit.GetWindowTextW(text);
    edit.SetToolTipText(CString(FormatEngineering(ParseQuantity(text), unit)));
}

void CBrevantDlg::ShowReadouts(const CircuitQuantities& q) {
    m_editWatts.SetToolTipText(CString(FormatEngineering(q.watts, kUnitWatts)));
    m_editVolts.SetToolTipText(CString(FormatEngineering(q.volts, kUnitVolts)));
    m_editOhms.SetToolTipText(CString(FormatEngineering(q.ohms, kUnitOhms)));
    m_editAmps.SetToolTipText(CString(FormatEngineering(q.amps, kUnitAmps)));
}
