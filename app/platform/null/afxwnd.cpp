// Windows and controls under the null back end: each operation kept in the window's record, and
// the focus moved as the dialog manager moves it.
#include <algorithm>
#include <string_view>

#include "afxnull.h"

namespace afx::null {

namespace {

// An edit's change reaches its dialog as a window system's does, whether typed or set.
void ReportChange(Window* edit) {
    // Runs the dialog's handler at once, so the edit's text and caret must be final before this is
    // called.
    if (edit->parent != nullptr && edit->parent->dialog != nullptr) {
        edit->parent->dialog->OnCmdMsg(static_cast<UINT>(edit->id), EN_CHANGE);
    }
}

// The lines the text takes in a box this many characters wide, broken at its blanks, or within a
// word that has no room of its own.
int LinesOf(std::u16string_view text, int width) {
    // Starts at one, so empty text still takes a line. The width must be at least 1, or the inner
    // loop below would never end; HeightOf sees to that.
    int lines = 1;
    int column = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(u' ', at);
        end = end == std::u16string_view::npos ? text.size() : end;
        int word = static_cast<int>(end - at);
        // The extra 1 is the blank between words. In a width of 7, "one two three" fills the first
        // line exactly with 3 + 1 + 3, and "three" starts the second.
        if (column > 0 && column + 1 + word > width) {
            ++lines;
            column = 0;
        }
        column += (column > 0 ? 1 : 0) + word;
        // A word of 10 characters in a width of 4 leaves 6, then 2, adding two lines; the next
        // word may follow on the last of them.
        while (column > width) {
            ++lines;
            column -= width;
        }
        at = end + 1;
    }
    return lines;
}

// A width of 100 pixels holds 100 / 6 = 16 characters, so text of two lines is 26 pixels high.
int HeightOf(std::u16string_view text, int width) {
    return LinesOf(text, std::max(1, width / kBaseUnits.x)) * kBaseUnits.y;
}

// Has to run after a change to the text or to the box's size. Text exactly as tall as its box does
// not scroll.
void UpdateScrolling(Window* w) {
    w->scrolls = w->kind == backend::ControlKind::kStatic && (w->style & WS_VSCROLL) &&
                 HeightOf(w->text, w->rect.right - w->rect.left) > w->rect.bottom - w->rect.top;
}

}  // namespace

namespace detail {

// Gives a reference, so RunModalDialog can put the earlier focus back without telling a dialog.
Window*& FocusedWindow() {
    static Window* focused = nullptr;
    return focused;
}

void FocusTo(Window* control, bool selectAll) {
    // Null is accepted so that callers can pass on a failed search. Focusing the same control
    // again neither changes its selection nor tells the dialog.
    if (control == nullptr || control == FocusedWindow()) {
        return;
    }
    // Must come before ShowDefaultButton, which reads the focus to choose the button to mark.
    FocusedWindow() = control;
    if (selectAll && control->kind == backend::ControlKind::kEdit) {
        control->anchor = 0;
        control->caret = static_cast<int>(control->text.size());
    }
    Window* dialog = control->parent;
    if (dialog == nullptr || dialog->dialog == nullptr) {
        return;
    }
    backend::ShowDefaultButton(HandleOf(dialog), DefaultButton(*dialog->dialog));
    FocusMovedTo(*dialog->dialog, HandleOf(control));
}

}  // namespace detail

int detail::TextHeight(std::u16string_view text, int width) {
    return HeightOf(text, width);
}

// The text is stored before the report, so the handler reads the new one. Callers place the caret
// first.
void detail::EditText(Window* edit, std::u16string text) {
    edit->text = std::move(text);
    ReportChange(edit);
}

}  // namespace afx::null

namespace afx::backend {

using null::HandleOf;
using null::Window;
using null::WindowOf;

ControlKind KindOf(HWND window) {
    return WindowOf(window)->kind;
}

int ControlId(HWND control) {
    return WindowOf(control)->id;
}

std::u16string Text(HWND window) {
    return WindowOf(window)->text;
}

void SetText(HWND window, std::u16string_view text) {
    Window* w = WindowOf(window);
    // Only edits report a change; other controls just keep the text, and a static may begin or
    // cease to scroll.
    if (w->kind != ControlKind::kEdit) {
        w->text = text;
        null::UpdateScrolling(w);
        return;
    }
    // The caret goes to the end, with nothing selected. The edit's limit is not applied to text
    // set this way.
    w->anchor = w->caret = static_cast<int>(text.size());
    null::detail::EditText(w, std::u16string(text));
}

// Text already longer than the limit is not cut; the limit acts on later typing and pasting.
void LimitText(HWND edit, int limit) {
    WindowOf(edit)->limit = limit;
}

void CaretToStart(HWND edit) {
    WindowOf(edit)->anchor = WindowOf(edit)->caret = 0;
}

// Gives back the window that had the focus, null if none did. An edit reached this way keeps its
// own selection.
HWND SetFocus(HWND window) {
    Window* had = null::detail::FocusedWindow();
    null::detail::FocusTo(WindowOf(window), false);
    return HandleOf(had);
}

HWND Focus() {
    return HandleOf(null::detail::FocusedWindow());
}

void SetToolTip(HWND control, std::u16string_view text) {
    WindowOf(control)->toolTip = text;
}

void SetAccessibleName(HWND control, std::u16string_view name) {
    WindowOf(control)->accessibleName = name;
}

void SetAccessibleDescription(HWND control, std::u16string_view description) {
    WindowOf(control)->accessibleDescription = description;
}

void SetLabel(HWND control, HWND label) {
    WindowOf(control)->label = WindowOf(label);
}

// The dialog is asked at once, and only for edits and statics inside a dialog; for anything else
// nothing happens.
void Invalidate(HWND control) {
    Window* w = WindowOf(control);
    if (w->parent != nullptr && w->parent->dialog != nullptr &&
        (w->kind == ControlKind::kEdit || w->kind == ControlKind::kStatic)) {
        w->colours = ControlColors(*w->parent->dialog, control);
        ++w->colourQuestions;
    }
}

RECT WindowRect(HWND window) {
    return WindowOf(window)->rect;
}

RECT WorkArea(HWND) {
    return null::detail::WorkAreaSetting();
}

// Controls hold screen positions, so they shift by the same distance: moving a dialog from left
// 100 to 130 takes a control at 112 to 142.
void MoveWindow(HWND window, int x, int y) {
    Window* w = WindowOf(window);
    const int dx = x - w->rect.left;
    const int dy = y - w->rect.top;
    const auto move = [dx, dy](RECT& r) {
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    };
    move(w->rect);
    for (const auto& control : w->controls) {
        move(control->rect);
    }
}

// For a dialog this is the window its run was given as parent; for a control it is the dialog.
HWND Owner(HWND window) {
    return HandleOf(WindowOf(window)->parent);
}

// The record has no frame or title bar, so the client area is the whole rect, moved to 0, 0.
RECT ClientRect(HWND window) {
    const RECT& r = WindowOf(window)->rect;
    return {0, 0, r.right - r.left, r.bottom - r.top};
}

// The top left corner stays put. The dialog is told after the rect has changed, so it can lay out
// its controls from the new ClientRect; nothing here moves them.
void SetClientSize(HWND window, int width, int height) {
    Window* w = WindowOf(window);
    w->rect.right = w->rect.left + width;
    w->rect.bottom = w->rect.top + height;
    if (w->dialog != nullptr) {
        DialogResized(*w->dialog);
    }
}

// The box is relative to the dialog, whose corner is added to store screen pixels, so the control
// must have a parent. The new size can change whether a static scrolls.
void SetControlRect(HWND control, RECT box) {
    Window* w = WindowOf(control);
    const RECT& origin = w->parent->rect;
    w->rect = {origin.left + box.left, origin.top + box.top, origin.left + box.right,
               origin.top + box.bottom};
    null::UpdateScrolling(w);
}

DialogBaseUnits BaseUnits(HWND) {
    return null::kBaseUnits;
}

// A border of one pixel and a margin of one either side.
int WidthToShow(HWND, std::u16string_view text) {
    // Five characters need 5 * 6 + 4 = 34 pixels.
    return static_cast<int>(text.size()) * null::kBaseUnits.x + 4;
}

int HeightToShow(HWND, std::u16string_view text, int width) {
    return null::HeightOf(text, width);
}

// The earlier icon is handed back, not destroyed, so the caller can still release or restore it.
HICON SetIcon(HWND window, HICON image, bool big) {
    HICON& slot = big ? WindowOf(window)->bigIcon : WindowOf(window)->smallIcon;
    const HICON previous = slot;
    slot = image;
    return previous;
}

}  // namespace afx::backend
