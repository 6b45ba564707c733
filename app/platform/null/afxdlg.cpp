// Dialogs under the null back end: a modal run makes a record of the window and its controls
// from the template, runs what is posted until the dialog ends, and takes input through the
// dialog manager's rules.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "afxnull.h"
#include "afxpriv.h"

namespace afx::null {

namespace {

// A stack of the running dialogs. The pointers are borrowed: RunModalDialog owns each record and
// must take it off here before it returns.
std::vector<Window*>& ModalRuns() {
    static std::vector<Window*> runs;
    return runs;
}

// Only the origin's left and top count. With kBaseUnits a box at 8, 16 of size 40 by 8 becomes 12,
// 26 of size 60 by 13, so an origin at 100, 50 gives {112, 76, 172, 89}.
RECT Placed(const RECT& origin, short x, short y, short cx, short cy) {
    const PixelRect r = MapDialogRect(kBaseUnits, x, y, cx, cy);
    return {origin.left + r.x, origin.top + r.y, origin.left + r.x + r.cx, origin.top + r.y + r.cy};
}

backend::ControlKind KindOfClass(WORD classAtom) {
    switch (classAtom) {
        case kEditClass:
            return backend::ControlKind::kEdit;
        case kButtonClass:
            return backend::ControlKind::kButton;
        case kStaticClass:
            return backend::ControlKind::kStatic;
        default:
            // A class named by text arrives here too, since its atom is 0.
            FatalProgrammingError("dialog template names an unknown control class", classAtom);
    }
}

bool TakesFocus(const Window& control) {
    return control.kind != backend::ControlKind::kStatic && (control.style & WS_VISIBLE) &&
           !(control.style & WS_DISABLED);
}

// Narrower than TakesFocus: a control without WS_TABSTOP is passed over by Tab but still answers a
// click or a mnemonic.
bool IsTabStop(const Window& control) {
    return TakesFocus(control) && (control.style & WS_TABSTOP);
}

// When several controls share an id, the first in template order wins. Callers may pass a null
// result straight on, as Press and Click both accept it.
Window* ControlOf(Window* dialog, int id) {
    for (const auto& control : dialog->controls) {
        if (control->id == id) {
            return control.get();
        }
    }
    return nullptr;
}

// Leaves the focus where it is. A hidden or disabled button sends no command, whichever key asked
// for it.
void Press(Window* button) {
    if (button != nullptr && TakesFocus(*button)) {
        button->parent->dialog->OnCmdMsg(static_cast<UINT>(button->id), BN_CLICKED);
    }
}

// The next (or the previous) tab stop after the focus, round the dialog.
Window* NextTabStop(Window* dialog, bool forward) {
    const auto& controls = dialog->controls;
    const auto count = static_cast<int>(controls.size());
    // Stays -1 when nothing has the focus or the focus is in another window, as when a run begins.
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (controls[static_cast<std::size_t>(i)].get() == detail::FocusedWindow()) {
            at = i;
        }
    }
    for (int step = 1; step <= count; ++step) {
        // With four controls and no focus here, forward starts at (-1 + 1 + 4) % 4 = 0 and
        // backward at (4 - 1 + 4) % 4 = 3. Adding count keeps the sum from going negative, since %
        // would then give a negative index. From a focused control the last step comes back to
        // that control itself.
        const int i =
            ((at < 0 && !forward ? count : at) + (forward ? step : -step) + count) % count;
        Window* control = controls[static_cast<std::size_t>(i)].get();
        if (IsTabStop(*control)) {
            return control;
        }
    }
    // A dialog without tab stops, or without controls, ends here. FocusTo ignores the null.
    return nullptr;
}

// Null also when the focus is on another kind of control, which is how Type and Paste come to drop
// their input.
Window* FocusedEdit() {
    Window* focused = detail::FocusedWindow();
    return focused && focused->kind == backend::ControlKind::kEdit ? focused : nullptr;
}

Window* FocusedButton() {
    Window* focused = detail::FocusedWindow();
    return focused && focused->kind == backend::ControlKind::kButton ? focused : nullptr;
}

// Folds only A to Z, so an accented letter matches a mnemonic only in the same case.
char16_t Folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

Window* ActiveDialog() {
    return ModalRuns().empty() ? nullptr : ModalRuns().back();
}

void PressKey(Key key) {
    Window* dialog = ActiveDialog();
    if (dialog == nullptr) {
        return;
    }
    switch (key) {
        case Key::kTab:
        case Key::kBackTab:
            // If the only tab stop already has the focus, FocusTo returns early and the selection
            // stays as it was.
            detail::FocusTo(NextTabStop(dialog, key == Key::kTab), true);
            break;
        case Key::kEnter:
            // A focused button takes Enter ahead of the dialog's default one. Otherwise an id of 0
            // means there is nothing to press.
            if (Window* button = FocusedButton()) {
                Press(button);
            } else if (const UINT id = CommandForAction(*dialog->dialog, DialogAction::kEnter, 0)) {
                Press(ControlOf(dialog, static_cast<int>(id)));
            }
            break;
        case Key::kEscape:
            // Goes to the dialog directly and not through Press, so it needs no visible, enabled
            // button with that id.
            dialog->dialog->OnCmdMsg(CommandForAction(*dialog->dialog, DialogAction::kEscape, 0),
                                     BN_CLICKED);
            break;
        case Key::kSpace:
            if (Window* button = FocusedButton()) {
                Press(button);
            } else {
                Type(u' ');
            }
            break;
        case Key::kUndo:
            // The edit only decides whether the key counts; the undo itself is asked of the
            // dialog.
            if (FocusedEdit() != nullptr) {
                EditUndo(*dialog->dialog);
            }
            break;
        case Key::kSelectAll:
            if (Window* edit = FocusedEdit()) {
                edit->anchor = 0;
                edit->caret = static_cast<int>(edit->text.size());
            }
            break;
    }
}

void Type(char16_t c) {
    Window* edit = FocusedEdit();
    if (edit == nullptr) {
        return;
    }
    // A full edit takes no more typing.
    const std::size_t selected = static_cast<std::size_t>(std::abs(edit->caret - edit->anchor));
    // The selection is about to be replaced, so it frees room: with a limit of 5 and five
    // characters, typing over two selected ones gives 5 - 2 + 1 = 4 and passes, while with no
    // selection 6 is too many. Without this check Paste would cut the character away and still
    // report a change.
    if (edit->limit > 0 &&
        edit->text.size() - selected + 1 > static_cast<std::size_t>(edit->limit)) {
        return;
    }
    Paste(std::u16string_view(&c, 1));
}

void Paste(std::u16string_view text) {
    Window* edit = FocusedEdit();
    if (edit == nullptr) {
        return;
    }
    // The caret may stand before the anchor, so the two are put in order first.
    const auto from = static_cast<std::size_t>(std::min(edit->anchor, edit->caret));
    const auto to = static_cast<std::size_t>(std::max(edit->anchor, edit->caret));
    const std::size_t kept = edit->text.size() - (to - from);
    // With a limit of 10 and eight characters, three of them selected, 5 are kept and 5 may come
    // in. SetText does not apply the limit, so kept can exceed it; the min stops the unsigned
    // subtraction from wrapping round.
    if (edit->limit > 0) {
        text = text.substr(0, static_cast<std::size_t>(edit->limit) -
                                  std::min(kept, static_cast<std::size_t>(edit->limit)));
    }
    std::u16string changed = edit->text;
    changed.replace(from, to - from, text);
    // Set before EditText, which runs the dialog's EN_CHANGE handler: if that sets the text again,
    // its caret must not be overwritten afterwards.
    edit->anchor = edit->caret = static_cast<int>(from + text.size());
    detail::EditText(edit, std::move(changed));
}

void PressMnemonic(char16_t letter) {
    Window* dialog = ActiveDialog();
    if (dialog == nullptr) {
        return;
    }
    // A command for the letter comes before any static's mark, and Click moves the focus to the
    // button as well as pressing it.
    if (const UINT id = CommandForMnemonic(*dialog->dialog, letter)) {
        Click(ControlOf(dialog, static_cast<int>(id)));
        return;
    }
    for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
        Window* control = dialog->controls[i].get();
        if (control->kind != backend::ControlKind::kStatic ||
            Folded(MnemonicOf(control->text)) != Folded(letter)) {
            continue;
        }
        // A static's letter moves to the control after it.
        for (std::size_t j = i + 1; j < dialog->controls.size(); ++j) {
            // Other statics and hidden or disabled controls are skipped, but WS_TABSTOP is not
            // required. If nothing after this static can take the focus, the outer loop goes on to
            // the next static with the same letter.
            if (TakesFocus(*dialog->controls[j])) {
                detail::FocusTo(dialog->controls[j].get(), true);
                return;
            }
        }
    }
}

void Click(Window* control) {
    if (control == nullptr || !TakesFocus(*control)) {
        return;
    }
    // The focus moves before the command is sent, so the dialog handles the click with this button
    // already focused and shown as the default.
    detail::FocusTo(control, false);
    if (control->kind == backend::ControlKind::kEdit) {
        control->anchor = control->caret = static_cast<int>(control->text.size());
    } else {
        Press(control);
    }
}

// Only sends the command; the dialog decides whether to end. RunModalDialog therefore checks ended
// again after calling this.
void Close(Window* dialog) {
    if (const UINT id = CommandForAction(*dialog->dialog, DialogAction::kClose, 0)) {
        dialog->dialog->OnCmdMsg(id, BN_CLICKED);
    }
}

void Resize(Window* dialog, int width, int height) {
    // Each side is held to its minimum separately: with a minimum of 300 by 200, asking for 250 by
    // 400 gives 300 by 400.
    if (dialog->minWidth > 0) {
        backend::SetClientSize(HandleOf(dialog), std::max(width, dialog->minWidth),
                               std::max(height, dialog->minHeight));
    }
}

}  // namespace afx::null

namespace afx::backend {

using null::HandleOf;
using null::Window;
using null::WindowOf;

// The record and its controls live only as long as this call, so handles to them must not be used
// after it returns.
INT_PTR RunModalDialog(CDialog& dialog, const DialogTemplate& t, HWND parent) {
    auto window = std::make_unique<Window>();
    window->dialog = &dialog;
    window->style = t.style;
    window->text = t.caption;
    window->parent = WindowOf(parent);
    const RECT& area = null::detail::WorkAreaSetting();
    window->rect = null::Placed(area, t.x, t.y, t.cx, t.cy);
    // Measured before DialogCreated can change the size, so the minimum is the template's own.
    if (t.style & WS_THICKFRAME) {
        window->minWidth = window->rect.right - window->rect.left;
        window->minHeight = window->rect.bottom - window->rect.top;
    }
    // The window's rect must be set by now, as the controls are placed from its corner in screen
    // pixels. Their order here is also the tab order.
    for (const DialogTemplateItem& item : t.items) {
        auto control = std::make_unique<Window>();
        control->kind = null::KindOfClass(item.classAtom);
        control->id = item.id;
        control->style = item.style;
        control->text = item.text;
        control->rect = null::Placed(window->rect, item.x, item.y, item.cx, item.cy);
        control->parent = window.get();
        // The button type is a number in the low style bits, not a flag, so it is masked out and
        // compared whole.
        control->isDefault =
            control->kind == ControlKind::kButton && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        window->controls.push_back(std::move(control));
    }
    Window* const had = null::detail::FocusedWindow();
    // On the stack before DialogCreated, so that ActiveDialog already gives this dialog while it
    // is being set up.
    null::ModalRuns().push_back(window.get());
    // The focus still belongs to whatever had it before, so NextTabStop finds no start and takes
    // the first tab stop. When DialogCreated returns false, the focus is left as that call left
    // it.
    if (DialogCreated(dialog, HandleOf(window.get()), t)) {
        null::detail::FocusTo(null::NextTabStop(window.get(), true), true);
    }
    // Asks for the colours after DialogCreated, so the answers reflect what it set up.
    for (const auto& control : window->controls) {
        Invalidate(HandleOf(control.get()));
    }
    // The queue is shared by nested runs and the message loop: a task may open another dialog,
    // whose run takes the tasks that follow. Tasks still queued when this dialog ends are left for
    // the outer loop.
    while (!window->ended) {
        if (!null::detail::RunNextTask()) {
            // Nobody is left to answer: the desktop closes the window, or else ends its run.
            null::Close(window.get());
            if (!window->ended) {
                window->ended = true;
                window->result = -1;
            }
        }
    }
    // Called while the controls still exist and the dialog is still the active one, so their text
    // can be read here for the last time.
    DialogDestroying(dialog);
    null::ModalRuns().pop_back();
    // Assigned directly, not through FocusTo, so the owner hears of no focus change and its edit
    // keeps its selection.
    null::detail::FocusedWindow() = had;
    return window->result;
}

// Only marks the end. The loop sees it once the current task returns, so the rest of the handler
// can still use the window.
void EndDialogWindow(HWND dialog, int result) {
    WindowOf(dialog)->ended = true;
    WindowOf(dialog)->result = result;
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (const auto& control : WindowOf(dialog)->controls) {
        controls.push_back(HandleOf(control.get()));
    }
    return controls;
}

void ShowDefaultButton(HWND dialog, UINT id) {
    Window* focused = null::detail::FocusedWindow();
    // A focused button of this dialog is shown as the default in place of id. FocusTo must
    // therefore set the focus before it calls this.
    const bool onButton = focused != nullptr && focused->parent == WindowOf(dialog) &&
                          focused->kind == ControlKind::kButton;
    for (const auto& control : WindowOf(dialog)->controls) {
        control->isDefault =
            control->kind == ControlKind::kButton &&
            (onButton ? control.get() == focused : control->id == static_cast<int>(id));
    }
}

}  // namespace afx::backend
