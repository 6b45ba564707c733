// The bridge between the class library and Win32, private to the Win32 back end. The layer's
// side includes this and its own headers, never <windows.h>; the Windows side includes this and
// <windows.h>, never the layer's headers, whose stand-in names (DWORD, TCHAR, WS_...) the
// Windows headers define otherwise. So everything here is in neutral types: handles are void*,
// text is UTF-16 as char16_t, numbers are fixed-width, rectangles are four ints.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace afx::w32 {

// A window, icon or module handle as the Windows side has it.
using Handle = void*;

// Left, top, right, bottom, in screen pixels.
using Rect = std::array<int, 4>;

// What an owner-drawn static is drawn with, in neutral types: colours as 0x00BBGGRR, rectangles
// in the control's client pixels. One over the control's own drawing, or one that only measures.
class Painter {
public:
    virtual ~Painter() = default;
    // A system colour (COLOR_...) of the desktop's theme.
    virtual std::uint32_t SystemColour(int index) const = 0;
    virtual void Fill(const Rect& box, std::uint32_t colour) = 0;
    // One pixel inside the box.
    virtual void Frame(const Rect& box, std::uint32_t colour) = 0;
    // The text in the control's font, its words wrapped at the box's width, from its top left;
    // drawn only where draw is true. Returns the height it takes.
    virtual int Text(std::u16string_view text, const Rect& box, std::uint32_t colour,
                     bool draw) = 0;
};

// What a running dialog tells the layer. Called on the dialog's own thread, from inside its
// modal loop.
class DialogEvents {
public:
    // Called when the window and its controls exist, before it shows: the first thing a dialog
    // hears. Returning true puts the focus on the first tab stop.
    virtual bool InitDialog(Handle dialog) = 0;
    // Called for WM_COMMAND from a control, or from the dialog manager when fromControl is
    // false (Enter and Escape with no control of that id).
    virtual void Command(unsigned id, unsigned code, bool fromControl) = 0;
    // Called for the window's close button, or the desktop asking the dialog to close.
    virtual void Close() = 0;
    // Called before a control is drawn: its text and background colours, as system colour
    // indices.
    virtual std::array<int, 2> Colours(Handle control) = 0;
    // Called as the window goes, while it and its controls still exist.
    virtual void Destroying(Handle dialog) = 0;
    // Called when the client area of a resizable dialog has a new size.
    virtual void Resized() = 0;
    // Called to draw an owner-drawn static (SS_OWNERDRAW) over its whole client area.
    virtual void Draw(Handle control, Painter& painter) = 0;
    // Called as a control's tooltip of this size shows: where its top-left corner goes.
    virtual std::array<int, 2> ToolTipAt(Handle control, int width, int height) = 0;
    // Called for Undo in one of the dialog's edits (Ctrl+Z, or Undo in its menu): whether the
    // dialog undid something of its own, else the edit undoes its typing; and whether it would.
    virtual bool Undo() = 0;
    virtual bool CanUndo() = 0;

protected:
    ~DialogEvents() = default;
};

enum class Start { kUp, kNoDisplay, kFailed };
// Starts what the program needs of Windows: common controls (comctl32 6), COM for the
// accessibility services, and a desktop to show windows on.
Start StartWindowSystem();
void StopWindowSystem();
// Runs the thread's message loop until a quit message; returns its code.
int RunMessageLoop();
// The layer's side of the process entry: wWinMain hands over here.
int EnterProgram(Handle instance, const char16_t* commandLine, int show);
// The decimal mark of the user's default locale.
char16_t DecimalMark();
// The user's preferred display languages, the most preferred first, as language names ("de-DE").
std::vector<std::u16string> UserLanguages();
// To the standard output the program inherited, or else to the console of its parent; false
// when not all of it was written, or there was nowhere to write.
bool WriteStandardOutput(std::u16string_view text);
// Whether names and descriptions set through the accessibility property services read back
// through MSAA, as on Windows, or not, as under Wine.
bool ShowsAccessibleProperties();

// Runs a dialog from template words in the standard binary form, modally, and returns the
// result EndDialog gave it, or -1 when the dialog could not be made. A template with
// WS_THICKFRAME can be resized down to its own size and no further; a static with WS_VSCROLL
// scrolls its text where it is taller than its box.
std::intptr_t RunDialog(std::span<const std::uint16_t> words, Handle parent, DialogEvents& events);
void EndDialog(Handle dialog, int result);
std::vector<Handle> Children(Handle window);
// The window's kind: 0 another window, 1 a static, 2 an edit, 3 a button.
int Kind(Handle window);
int ControlId(Handle control);
// Makes this button the one Enter presses, and draws it so while the focus is not on a button.
void SetDefaultButton(Handle dialog, unsigned id);

std::u16string WindowText(Handle window);
void SetText(Handle window, std::u16string_view text);
// An edit: at most this many characters typed or pasted.
void LimitText(Handle edit, int limit);
// An edit: the caret before the first character, the start in view.
void CaretToStart(Handle edit);
void Invalidate(Handle window);
// Sets an edit's text in the italic of its own font, or upright again.
void SetItalic(Handle edit, bool italic);

Handle CreateIconFromPixels(int width, int height, std::span<const std::uint32_t> argb);
void DestroyIcon(Handle icon);
// Sets the window's large or small icon; returns the one it had.
Handle SetIcon(Handle window, Handle icon, bool big);
Rect WindowRect(Handle window);
// The work area of the monitor the window is on.
Rect WorkArea(Handle window);
void MoveWindow(Handle window, int x, int y);
Rect ClientRect(Handle window);
// Resizes the window's frame for a client area of this size, at the frame's place.
void SetClientSize(Handle window, int width, int height);
// A control's box, in its dialog's client pixels.
void SetControlRect(Handle control, const Rect& box);
// The dialog's base units, horizontal and vertical, in its font at its monitor's scale now.
std::array<int, 2> BaseUnits(Handle dialog);
// The width of an edit's box that shows the text on one line, and the height of a static's box
// of this width that shows the text with its words wrapped as the static draws it.
int WidthToShow(Handle edit, std::u16string_view text);
int HeightToShow(Handle control, std::u16string_view text, int width);
// Whether the control is a static its dialog draws (SS_OWNERDRAW).
bool IsOwnerDrawn(Handle control);
// A painter in the control's font that only measures.
std::unique_ptr<Painter> MeasuringPainter(Handle control);
// Draws an owner-drawn static on the device context Windows gave for it, through the dialog.
void DrawOwnerDrawn(Handle control, Handle dc, DialogEvents& events);
// Makes a static with WS_VSCROLL scroll its text, by its scroll bar and the wheel, where the text
// is taller than its box; the bar shows only then.
void MakeScrolling(Handle control);
// A control's parent, a window's owner, or null.
Handle Owner(Handle window);
// Gives the window the focus; returns the window that had it.
Handle SetFocus(Handle window);
Handle Focus();

// The control's tooltip, shown by the dialog's one tooltip window and updated while it shows.
void SetToolTip(Handle control, std::u16string_view text);
// What screen readers read for the control, through the accessibility property services. The
// texts are also kept on the control, as the properties "afxAccName" and "afxAccDescription"
// (each a NUL-terminated UTF-16 text), where Windows' own accessibility cannot be read back.
void SetAccessibleName(Handle control, std::u16string_view name);
void SetAccessibleDescription(Handle control, std::u16string_view description);
// Called as a window goes: drops what the accessibility services and the tooltip kept for it.
void ForgetWindow(Handle window);

}  // namespace afx::w32
