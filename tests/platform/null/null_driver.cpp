// The test driver over the null back end: input goes in through its dialog manager's rules, and
// what a control holds is read from the record the library left, so the tests written for every
// back end run in-process with no window system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "dialog_driver.h"
#include "null/afxnull.h"

namespace {

using afx::null::Window;

class NullDriver final : public DialogDriver {
public:
    explicit NullDriver(Window* dialog) : m_dialog(dialog) {}

    void Keys(std::u16string_view text) override {
        for (char16_t c : text) {
            afx::null::Type(c);
        }
    }

    void Paste(std::u16string_view text) override { afx::null::Paste(text); }

    void Key(TestKey key) override {
        using afx::null::Key;
        // In the order of TestKey; the null keyboard's Enter is the keypad's too.
        constexpr Key kKeys[] = {Key::kTab,    Key::kBackTab, Key::kEnter,     Key::kEnter,
                                 Key::kEscape, Key::kSpace,   Key::kSelectAll, Key::kUndo};
        afx::null::PressKey(kKeys[static_cast<std::size_t>(key)]);
    }
    void AltKey(char16_t letter) override { afx::null::PressMnemonic(letter); }
    void MenuUndo() override { afx::null::PressKey(afx::null::Key::kUndo); }
    void Click(int id) override { afx::null::Click(&Control(id)); }
    void Close() override { afx::null::Close(m_dialog); }

    std::u16string Text(int id) override { return Control(id).text; }
    std::u16string ToolTip(int id) override { return Control(id).toolTip; }
    // A static no name was set for is named by its text, as every platform's accessibility has it.
    std::u16string AccessibleName(int id) override {
        const Window& control = Control(id);
        return control.accessibleName.empty() && control.kind == afx::backend::ControlKind::kStatic
                   ? control.text
                   : control.accessibleName;
    }
    std::u16string AccessibleDescription(int id) override {
        return Control(id).accessibleDescription;
    }
    std::u16string NameGiven(int id) override { return Control(id).accessibleName; }
    bool ShowsAccessibleProperties() override {
        return (afx::backend::Capabilities() & afx::backend::kShowsAccessibleProperties) != 0;
    }
    std::u16string Title() override { return m_dialog->text; }
    int FocusedId() override {
        const Window* focused = afx::null::detail::FocusedWindow();
        return focused != nullptr && focused->parent == m_dialog ? focused->id : -1;
    }
    bool IsDefault(int id) override { return Control(id).isDefault; }
    int Caret(int id) override { return Control(id).caret; }
    // Nothing is drawn and there are no fonts, so every text counts as fitting.
    bool TextFits(int, std::u16string_view) override { return true; }
    bool DrawsEveryCharacter(int) override { return true; }
    bool IsOpen() override { return !m_dialog->ended; }
    bool IsCentred() override {
        const RECT& area = afx::null::detail::WorkAreaSetting();
        const RECT& frame = m_dialog->rect;
        return std::abs((frame.left + frame.right) - (area.left + area.right)) <= 1 &&
               std::abs((frame.top + frame.bottom) - (area.top + area.bottom)) <= 1;
    }
    bool HasBothIcons() override {
        return m_dialog->bigIcon != nullptr && m_dialog->smallIcon != nullptr;
    }
    // The system colours' indices stand for the colours themselves.
    Colours ColoursOf(int id) override {
        const CtlColors& colours = Control(id).colours;
        return {static_cast<unsigned>(colours.nTextColor), static_cast<unsigned>(colours.nBkColor),
                colours.bItalic};
    }
    // Nothing is drawn but what a dialog draws of its owner-drawn statics, played back from the
    // record: its fills and frames; text leaves no pixels here.
    Image Grab(int id) override {
        Window& control = Control(id);
        const std::vector<afx::null::Drawn> drawn = afx::null::Draw(&control);
        if (drawn.empty()) {
            return {};
        }
        Image image{
            control.rect.right - control.rect.left, control.rect.bottom - control.rect.top, {}};
        image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
        for (const afx::null::Drawn& d : drawn) {
            if (d.op == afx::null::Drawn::Op::kText) {
                continue;
            }
            const unsigned colour =
                (GetRValue(d.colour) << 16) | (GetGValue(d.colour) << 8) | GetBValue(d.colour);
            for (int y = std::max(0, d.rect.top); y < std::min(image.height, d.rect.bottom); ++y) {
                for (int x = std::max(0, d.rect.left); x < std::min(image.width, d.rect.right);
                     ++x) {
                    const bool edge = x == d.rect.left || x == d.rect.right - 1 ||
                                      y == d.rect.top || y == d.rect.bottom - 1;
                    if (d.op == afx::null::Drawn::Op::kFill || edge) {
                        image.pixels[static_cast<std::size_t>(y * image.width + x)] = colour;
                    }
                }
            }
        }
        return image;
    }

    Box ClientBox() override { return BoxOf(m_dialog->rect); }
    Box WorkAreaBox() override { return BoxOf(afx::null::detail::WorkAreaSetting()); }
    Box ControlBox(int id) override { return BoxOf(Control(id).rect); }
    // Lines of one base unit, from the top of the box.
    Box TextBox(int id) override {
        Box text = ControlBox(id);
        text.bottom = text.top + afx::backend::HeightToShow(afx::null::HandleOf(&Control(id)),
                                                            Control(id).text, text.Width());
        return text;
    }
    // A tooltip is a line of its text in the base units, where the library places it.
    Box ToolTipBox(int id) override {
        const Window& control = Control(id);
        const int width = static_cast<int>(control.toolTip.size()) * afx::null::kBaseUnits.x + 4;
        const int height = afx::null::kBaseUnits.y + 4;
        const POINT at =
            afx::ToolTipPosition(afx::null::HandleOf(const_cast<Window*>(&control)), width, height);
        return {at.x, at.y, at.x + width, at.y + height};
    }
    bool Scrolls(int id) override { return Control(id).scrolls; }
    void ResizeTo(int width, int height) override { afx::null::Resize(m_dialog, width, height); }

private:
    static Box BoxOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    Window& Control(int id) const {
        for (const auto& control : m_dialog->controls) {
            if (control->id == id) {
                return *control;
            }
        }
        ADD_FAILURE() << "the dialog has no control " << id;
        return *m_dialog;
    }

    Window* m_dialog;
};

}  // namespace

std::shared_ptr<bool> OnNextDialog(DriverBody body) {
    auto ran = std::make_shared<bool>(false);
    afx::null::Post([body = std::move(body), ran] {
        Window* dialog = afx::null::ActiveDialog();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog is up";
            return;
        }
        *ran = true;
        NullDriver driver(dialog);
        body(driver);
        if (!dialog->ended) {
            ADD_FAILURE() << "the dialog is still open after the test body";
            dialog->ended = true;
            dialog->result = -1;
        }
    });
    return ran;
}
