// Dialogs' shared part: finding and reading the template, what the library does once a dialog's
// controls exist (the edits' limit, each edit named after its label, the default button), the
// dialog's own state (its default button, whether it is ending and with what), the desktop's
// actions turned into commands, focus notifications and data exchange with its controls. The
// back end only shows, reads and writes.
#include "afxdlg.h"

#include <map>
#include <optional>

#include "afxapp.h"
#include "afxpriv.h"
#include "backend.h"

using namespace afx;

// OnOK and OnCancel are virtual, so a click on either button reaches a derived dialog's override
// without an entry in that class's own map.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return;  // already attached by an earlier exchange
    }
    const HWND dialog = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->m_hWnd : nullptr;
    const HWND control = dialog ? DialogItem(dialog, nIDC) : nullptr;
    if (control == nullptr) {
        FatalProgrammingError("DDX_Control: the dialog has no control with id", nIDC);
    }
    rControl.m_hWnd = control;
    // The object may have been attached to another control before; what it remembered of that
    // one's tooltip does not apply to the new window.
    rControl.m_toolTip.reset();
    if (CWinApp* app = AfxGetApp()) {
        app->AddToMap(control, &rControl);
    }
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const AfxDialogResource* resource =
        AfxFindDialogResource(AfxGetResourceModule(), m_nIDTemplate);
    if (resource == nullptr) {
        FatalProgrammingError("DoModal: there is no dialog template", m_nIDTemplate);
    }
    const std::optional<DialogTemplate> t = ParseDialogTemplate(resource->words);
    if (!t) {
        FatalProgrammingError("DoModal: malformed dialog template", m_nIDTemplate);
    }
    // State from an earlier run is cleared, so the same object can be shown again without seeming
    // to be ending or to have focus already.
    m_bEnding = false;
    m_nResult = 0;
    m_hWndFocus = nullptr;
    m_nFocusID = 0;
    m_bFocusIsEdit = false;
    // Read from the template before any window exists. DialogCreated then marks this button on
    // screen, and OnInitDialog may choose another through SetDefID.
    m_nDefID = DefaultPushButton(*t);
    const INT_PTR result =
        backend::RunModalDialog(*this, *t, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    m_hWnd = nullptr;
    return result;
}

BOOL CDialog::OnInitDialog() {
    // Runs the data exchange, which attaches the control members. A derived OnInitDialog must call
    // this one before it uses them.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    // Without a window there is nothing to end, and the result is not recorded either.
    if (m_hWnd == nullptr) {
        return;
    }
    // Flag and result are set before the back end is called, so anything it triggers on the way
    // already sees the dialog as ending.
    m_bEnding = true;
    m_nResult = nResult;
    backend::EndDialogWindow(m_hWnd, nResult);
}

void CDialog::SetDefID(UINT nID) {
    // Before the window exists the call has no effect: the id is not kept for later.
    if (m_hWnd != nullptr) {
        m_nDefID = nID;
        backend::ShowDefaultButton(m_hWnd, nID);
    }
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnEditUndo() {
    return FALSE;
}

BOOL CDialog::CanEditUndo() const {
    return FALSE;
}

namespace afx {

namespace {

// Each label of a live dialog's edit, with the edit it names.
std::map<HWND, HWND>& LabelledEdits() {
    static std::map<HWND, HWND> edits;
    return edits;
}

}  // namespace

HWND EditLabelledBy(HWND label) {
    const auto found = LabelledEdits().find(label);
    return found != LabelledEdits().end() ? found->second : nullptr;
}

HWND DialogItem(HWND dialog, int id) {
    // Null when no control has the id; if several share it, the first in the back end's order is
    // found.
    for (HWND control : backend::Controls(dialog)) {
        if (backend::ControlId(control) == id) {
            return control;
        }
    }
    return nullptr;
}

BOOL DialogCreated(CDialog& dialog, HWND window, const DialogTemplate& t) {
    // The handle and the map entry come first because the rest depends on them: DDX_Control looks
    // up controls through m_hWnd, and SetDefID does nothing without it.
    dialog.m_hWnd = window;
    if (CWinApp* app = AfxGetApp()) {
        app->AddToMap(window, &dialog);
    }
    // Screen readers name each edit after its label, which comes after the edit in the
    // template, so no platform's own rule would find it.
    const std::vector<HWND> controls = backend::Controls(window);
    for (HWND control : controls) {
        if (backend::KindOf(control) == backend::ControlKind::kEdit) {
            backend::LimitText(control, kEditTextLimit);
        }
    }
    // One entry for each control, in the same order: labels[1] == 4 means that control 1 is named
    // by control 4, and a negative entry means no label. Both lists are indexed together below, so
    // a difference in length ends the program.
    const std::vector<int> labels = LabelsOfEdits(t);
    if (labels.size() != controls.size()) {
        FatalProgrammingError("the window system made another number of controls than",
                              static_cast<long>(labels.size()));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] >= 0) {
            const HWND label = controls[static_cast<std::size_t>(labels[i])];
            // The name is taken from the label's text as it stands now, before InitDialog can
            // change it. The map entry below lets EditLabelledBy find the edit from its label
            // later.
            backend::SetAccessibleName(controls[i], WithoutMnemonic(backend::Text(label)));
            backend::SetLabel(controls[i], label);
            LabelledEdits()[label] = controls[i];
        }
    }
    if (const UINT defId = DialogAccess::DefID(dialog)) {
        backend::ShowDefaultButton(window, defId);
    }
    // Made before InitDialog, so it starts from the controls as created, not from texts or sizes
    // the dialog's handler sets.
    DialogAccess::Layout(dialog) = MakeLayout(window, t, DialogAccess::TemplateID(dialog));
    return DialogAccess::InitDialog(dialog);
}

void DialogDestroying(CDialog& dialog) {
    // A second call finds the handle already null and does nothing.
    if (dialog.m_hWnd == nullptr) {
        return;
    }
    for (HWND control : backend::Controls(dialog.m_hWnd)) {
        DetachWindow(control);
        // The map is keyed by label, so this has an effect for labels alone. A leftover entry
        // could tie a reused handle to an edit that is gone.
        LabelledEdits().erase(control);
    }
    DetachWindow(dialog.m_hWnd);
    dialog.m_hWnd = nullptr;
    DialogAccess::Layout(dialog).reset();
}

bool DialogEnding(const CDialog& dialog) {
    return DialogAccess::Ending(dialog);
}

int DialogResult(const CDialog& dialog) {
    return DialogAccess::Result(dialog);
}

UINT DefaultButton(const CDialog& dialog) {
    return DialogAccess::DefID(dialog);
}

UINT CommandForAction(const CDialog& dialog, DialogAction action, UINT focusedPushButton) {
    switch (action) {
        case DialogAction::kEnter:
            // With Clear focused, Enter gives Clear's id; in a field, where focusedPushButton is
            // 0, it gives the default button.
            return focusedPushButton != 0 ? focusedPushButton : DialogAccess::DefID(dialog);
        case DialogAction::kEscape:
            return IDCANCEL;
        case DialogAction::kClose:
            // Closing gives IDOK and Escape IDCANCEL, so a dialog whose OnCancel only clears its
            // fields can still be closed. Once the dialog is ending, 0 stands for no command, and
            // OnOK is not run again.
            return DialogAccess::Ending(dialog) ? 0 : IDOK;
    }
    return 0;
}

namespace {

char16_t FoldCase(char16_t c) {
    // Folds A to Z alone, so 'C' matches 'c'; other letters, accented ones included, must match
    // exactly.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

UINT CommandForMnemonic(const CDialog& dialog, char16_t letter) {
    if (dialog.m_hWnd == nullptr || letter == 0) {
        return 0;
    }
    // Only buttons are searched, and the first match in control order wins if two share a letter.
    for (HWND control : backend::Controls(dialog.m_hWnd)) {
        if (backend::KindOf(control) == backend::ControlKind::kButton &&
            FoldCase(MnemonicOf(backend::Text(control))) == FoldCase(letter)) {
            return static_cast<UINT>(backend::ControlId(control));
        }
    }
    return 0;
}

bool EditUndo(CDialog& dialog) {
    return DialogAccess::EditUndo(dialog) != FALSE;
}

bool CanEditUndo(const CDialog& dialog) {
    return DialogAccess::CanEditUndo(dialog) != FALSE;
}

void FocusMovedTo(CDialog& dialog, HWND control) {
    DialogAccess::MoveFocus(dialog, control);
}

void DialogAccess::MoveFocus(CDialog& dialog, HWND control) {
    // Null is ignored, so the last control stays remembered while nothing has the focus, and no
    // kill-focus is sent. When the focus returns to that same control, no set-focus follows.
    if (control == nullptr || control == dialog.m_hWndFocus) {
        return;
    }
    // The old control's id and kind are saved before the fields below are overwritten; its
    // notification still needs them.
    const UINT oldId = dialog.m_nFocusID;
    const bool oldWasEdit = dialog.m_hWndFocus != nullptr && dialog.m_bFocusIsEdit;
    const backend::ControlKind kind = backend::KindOf(control);
    const auto id = static_cast<UINT>(backend::ControlId(control));
    // The new focus is recorded before any handler runs, so a handler that moves the focus starts
    // a nested call from the right state. From volts to amps, volts gets EN_KILLFOCUS first, then
    // amps EN_SETFOCUS.
    dialog.m_hWndFocus = control;
    dialog.m_nFocusID = id;
    dialog.m_bFocusIsEdit = kind == backend::ControlKind::kEdit;
    // Only an edit is told that it loses the focus; a button left behind gets no notification.
    if (oldWasEdit) {
        dialog.OnCmdMsg(oldId, EN_KILLFOCUS);
    }
    // The handler for the old control may have moved the focus again.
    if (dialog.m_hWndFocus != control) {
        return;
    }
    if (kind == backend::ControlKind::kEdit) {
        dialog.OnCmdMsg(id, EN_SETFOCUS);
    } else if (kind == backend::ControlKind::kButton) {
        dialog.OnCmdMsg(id, BN_SETFOCUS);
    }
}

}  // namespace afx
