// A small driver for tests of a running dialog, as a user meets it: type into, press and read a
// control by its template id. Each back end implements it over its own window system, so each
// behaviour is written once. Neither the class library's types nor a toolkit's show here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TestKey { kTab, kBackTab, kEnter, kKeypadEnter, kEscape, kSpace, kSelectAll, kUndo };

class DialogDriver {
public:
    // Types the text where the focus is, key by key.
    virtual void Keys(std::u16string_view text) = 0;
    // Pastes the text where the focus is, through the clipboard.
    virtual void Paste(std::u16string_view text) = 0;
    virtual void Key(TestKey key) = 0;
    // Alt and a letter, which presses the button whose text marks that letter.
    virtual void AltKey(char16_t letter) = 0;
    // Undo in the menu of the field with the focus, as the platform offers it.
    virtual void MenuUndo() = 0;
    // Clicks the control with the mouse: presses a button, or puts the caret into an edit.
    virtual void Click(int id) = 0;
    // The window's close button.
    virtual void Close() = 0;

    virtual std::u16string Text(int id) = 0;
    virtual std::u16string ToolTip(int id) = 0;
    // What a screen reader is told of the control, as far as the platform shows it.
    virtual std::u16string AccessibleName(int id) = 0;
    virtual std::u16string AccessibleDescription(int id) = 0;
    // The name the program gave the control for screen readers, as it handed it to the platform,
    // whether or not the platform shows it.
    virtual std::u16string NameGiven(int id) = 0;
    // Whether the platform's accessibility layer shows names and descriptions set by the program.
    virtual bool ShowsAccessibleProperties() = 0;
    virtual std::u16string Title() = 0;
    // The id of the control with the focus, or -1.
    virtual int FocusedId() = 0;
    virtual bool IsDefault(int id) = 0;
    // Where the caret is in an edit.
    virtual int Caret(int id) = 0;
    // Whether all of this text would show in the control's box, drawn in its font: a static's
    // wrapped at its words, no word wider than the box; a button's on one line, with the "&"
    // that marks its letter not drawn.
    virtual bool TextFits(int id, std::u16string_view text) = 0;
    // The same for the text the control holds.
    bool TextFits(int id) { return TextFits(id, Text(id)); }
    // Whether every character of the control's text is drawn, none as a box.
    virtual bool DrawsEveryCharacter(int id) = 0;
    virtual bool IsOpen() = 0;
    // Whether the window sits in the middle of the work area, as far as the platform places it.
    virtual bool IsCentred() = 0;
    virtual bool HasBothIcons() = 0;
    // Where things are, in screen pixels; right and bottom lie just outside.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int Width() const { return right - left; }
        int Height() const { return bottom - top; }
        bool Contains(const Box& inner) const {
            return inner.left >= left && inner.top >= top && inner.right <= right &&
                   inner.bottom <= bottom;
        }
        bool Meets(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
    };
    // The window's client area, and the work area of the screen it is on.
    virtual Box ClientBox() = 0;
    virtual Box WorkAreaBox() = 0;
    // What shows of the control: its box, or for a static that scrolls, the part of it in view.
    virtual Box ControlBox(int id) = 0;
    // Where a static's text stands as it is drawn now, from its first line to its last, all of it,
    // in view or not.
    virtual Box TextBox(int id) = 0;
    // Where the control's tooltip stands once the pointer rests on the control and it shows; it is
    // put away again after.
    virtual Box ToolTipBox(int id) = 0;
    // Whether a static scrolls its text, which is taller than its box.
    virtual bool Scrolls(int id) = 0;
    // As a user drags the window's frame: the client area to this size, or to the nearest one the
    // window takes.
    virtual void ResizeTo(int width, int height) = 0;

    // The colours a control is drawn in now, as 0xRRGGBB, and whether its text is in italic.
    struct Colours {
        unsigned text;
        unsigned background;
        bool italic = false;
        bool operator==(const Colours&) const = default;
    };
    virtual Colours ColoursOf(int id) = 0;
    // The control as the screen shows it now, a pixel each as 0xRRGGBB, row after row; none where
    // nothing is drawn.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<unsigned> pixels;
        unsigned At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    };
    virtual Image Grab(int id) = 0;

protected:
    ~DialogDriver() = default;
};

using DriverBody = std::function<void(DialogDriver&)>;

// Runs the body on the modal dialog that the loop about to start puts up. The flag turns true
// when the body ran; read it after the loop has ended. A body that leaves the dialog open fails
// the test, and the dialog is ended.
std::shared_ptr<bool> OnNextDialog(DriverBody body);
