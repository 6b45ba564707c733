// Dialogs over Win32: the template made ready for the platform's dialog manager, and the modal
// run, whose reports reach the library.
#include "afxw32.h"

#include <memory>
#include <utility>

namespace afx::backend {

namespace {

// Win32's button style that reports focus, so the layer learns where the focus is.
constexpr DWORD kButtonNotify = 0x00004000;
constexpr UINT kButtonSetFocus = 6;  // BN_SETFOCUS

// What the desktop's dialog manager needs that our templates say another way: the caption's OK
// button becomes the window's close button, and "System" names the desktop's dialog font.
DialogTemplate ForWin32(DialogTemplate t) {
    if (t.exStyle & WS_EX_CAPTIONOKBTN) {
        t.exStyle &= ~WS_EX_CAPTIONOKBTN;
        t.style |= WS_SYSMENU;
    }
    if ((t.style & DS_SETFONT) && t.typeface == u"System") {
        t.typeface = u"MS Shell Dlg";
    }
    for (DialogTemplateItem& item : t.items) {
        if (item.classAtom == kButtonClass) {
            item.style |= kButtonNotify;
        }
    }
    return t;
}

// The layer's drawing context over the Windows side's painter.
class PainterDC final : public CDC {
public:
    explicit PainterDC(w32::Painter& painter) : m_painter(painter) {}
    COLORREF GetSysColor(int nIndex) const override { return m_painter.SystemColour(nIndex); }
    void FillSolidRect(const RECT& rect, COLORREF colour) override {
        m_painter.Fill(ToBox(rect), colour);
    }
    void FrameRect(const RECT& rect, COLORREF colour) override {
        m_painter.Frame(ToBox(rect), colour);
    }
    int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                  UINT nFormat) override {
        return m_painter.Text(text, ToBox(rect), colour, (nFormat & DT_CALCRECT) == 0);
    }

private:
    static w32::Rect ToBox(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    w32::Painter& m_painter;
};

// The same, owning a painter that only measures.
class MeasuringDC final : public CDC {
public:
    explicit MeasuringDC(std::unique_ptr<w32::Painter> painter)
        : m_painter(std::move(painter)), m_dc(*m_painter) {}
    COLORREF GetSysColor(int nIndex) const override { return m_dc.GetSysColor(nIndex); }
    void FillSolidRect(const RECT&, COLORREF) override {}
    void FrameRect(const RECT&, COLORREF) override {}
    int DrawTextW(std::u16string_view text, const RECT& rect, COLORREF colour,
                  UINT nFormat) override {
        return m_dc.DrawTextW(text, rect, colour, nFormat | DT_CALCRECT);
    }

private:
    std::unique_ptr<w32::Painter> m_painter;
    PainterDC m_dc;
};

// One modal run: the dialog's reports, passed on to the library.
class ModalRun final : public w32::DialogEvents {
public:
    ModalRun(CDialog& dialog, const DialogTemplate& t) : m_dialog(dialog), m_template(t) {}

    bool InitDialog(w32::Handle hwnd) override {
        m_made = true;
        return DialogCreated(m_dialog, ToHwnd(hwnd), m_template) != FALSE;
    }

    void Command(unsigned id, unsigned code, bool fromControl) override {
        if (code == EN_SETFOCUS || (code == kButtonSetFocus && fromControl)) {
            FocusMovedTo(m_dialog, DialogItem(m_dialog.m_hWnd, static_cast<int>(id)));
            return;
        }
        // Focus leaving an edit is told when it arrives elsewhere in the dialog.
        if (code == EN_KILLFOCUS) {
            return;
        }
        // Enter and Escape with no control of the id they name come from the dialog manager.
        if (!fromControl && code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
            const DialogAction action = id == IDOK ? DialogAction::kEnter : DialogAction::kEscape;
            id = CommandForAction(m_dialog, action, 0);
            if (id == 0) {
                return;
            }
        }
        m_dialog.OnCmdMsg(id, code);
    }

    void Close() override {
        if (const UINT id = CommandForAction(m_dialog, DialogAction::kClose, 0)) {
            m_dialog.OnCmdMsg(id, BN_CLICKED);
        }
    }

    std::array<int, 2> Colours(w32::Handle control) override {
        const CtlColors colours = ControlColors(m_dialog, ToHwnd(control));
        return {colours.nTextColor, colours.nBkColor};
    }

    void Resized() override { DialogResized(m_dialog); }

    void Draw(w32::Handle control, w32::Painter& painter) override {
        PainterDC dc(painter);
        DrawItem(m_dialog, ToHwnd(control), dc);
    }

    bool Undo() override { return EditUndo(m_dialog); }
    bool CanUndo() override { return CanEditUndo(m_dialog); }

    std::array<int, 2> ToolTipAt(w32::Handle control, int width, int height) override {
        const POINT at = ToolTipPosition(ToHwnd(control), width, height);
        return {at.x, at.y};
    }

    void Destroying(w32::Handle hwnd) override {
        for (w32::Handle control : w32::Children(hwnd)) {
            w32::ForgetWindow(control);
        }
        w32::ForgetWindow(hwnd);
        DialogDestroying(m_dialog);
    }

    // Whether the window was made; -1 is a result like any other once it was.
    bool Made() const { return m_made; }

private:
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    bool m_made = false;
};

}  // namespace

INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent) {
    const DialogTemplate shown = ForWin32(t);
    const std::vector<WORD> words = WriteDialogTemplate(shown);
    ModalRun run(dialog, shown);
    const INT_PTR result = w32::RunDialog(words, parent, run);
    if (!run.Made()) {
        FatalProgrammingError("DoModal: the window system could not make the dialog", -1);
    }
    return result;
}

void EndDialogWindow(HWND dialog, int result) {
    w32::EndDialog(dialog, result);
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (w32::Handle child : w32::Children(dialog)) {
        controls.push_back(ToHwnd(child));
    }
    return controls;
}

void ShowDefaultButton(HWND dialog, UINT id) {
    w32::SetDefaultButton(dialog, id);
}

bool IsOwnerDrawn(HWND control) {
    return w32::IsOwnerDrawn(control);
}

std::unique_ptr<CDC> MeasuringContext(HWND control) {
    return std::make_unique<MeasuringDC>(w32::MeasuringPainter(control));
}

}  // namespace afx::backend
