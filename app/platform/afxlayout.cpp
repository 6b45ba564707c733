// Resizable dialogs: the template's size is the smallest, each control follows the window as the
// dialog's layout resource says, and a control's text can ask the window to grow until it shows
// whole, as far as the work area allows. Written once over the back end's placing and measuring.
#include <algorithm>

#include "afxdlg.h"
#include "afxpriv.h"
#include "backend.h"

using namespace afx;

namespace {

// The room a static keeps under its last line, in dialog units: the text never touches the edge
// it could be cut at.
constexpr short kMarginUnderText = 3;

RECT BoxOf(const DialogLayout& layout, const DialogLayout::Item& item,
           const DialogBaseUnits& units) {
    const PixelRect smallest = MapDialogRect(units, 0, 0, layout.cx, layout.cy);
    const PixelRect r = MapDialogRect(units, item.x, item.y, item.cx, item.cy);
    const int dx = std::max(0, layout.width - smallest.cx);
    const int dy = std::max(0, layout.height - smallest.cy);
    const AfxLayoutItem& rule = item.rule;
    const int left = r.x + dx * rule.moveX / 100;
    const int top = r.y + dy * rule.moveY / 100;
    return {left, top, left + r.cx + dx * rule.sizeX / 100, top + r.cy + dy * rule.sizeY / 100};
}

void Place(const DialogLayout& layout) {
    const DialogBaseUnits units = backend::BaseUnits(layout.window);
    for (const DialogLayout::Item& item : layout.items) {
        backend::SetControlRect(item.control, BoxOf(layout, item, units));
    }
}

// The growth of the window that grows a control by this much, where the rule lets it grow.
int WindowGrowth(int controlGrowth, int percent) {
    if (controlGrowth <= 0 || percent <= 0) {
        return 0;
    }
    return (controlGrowth * 100 + percent - 1) / percent;
}

}  // namespace

namespace afx {

std::unique_ptr<DialogLayout> MakeLayout(HWND window, const DialogTemplate& t, UINT templateId) {
    if ((t.style & WS_THICKFRAME) == 0) {
        return nullptr;
    }
    auto layout = std::make_unique<DialogLayout>();
    layout->window = window;
    layout->cx = t.cx;
    layout->cy = t.cy;
    const AfxDialogLayout* rules = AfxFindDialogLayout(AfxGetResourceModule(), templateId);
    const std::vector<HWND> controls = backend::Controls(window);
    for (std::size_t i = 0; i < controls.size() && i < t.items.size(); ++i) {
        const DialogTemplateItem& item = t.items[i];
        AfxLayoutItem rule{item.id, 0, 0, 0, 0};
        if (rules != nullptr) {
            for (const AfxLayoutItem& r : rules->items) {
                if (r.id == item.id) {
                    rule = r;
                }
            }
        }
        layout->items.push_back({controls[i], item.x, item.y, item.cx, item.cy, rule});
    }
    const RECT client = backend::ClientRect(window);
    layout->width = client.right - client.left;
    layout->height = client.bottom - client.top;
    return layout;
}

void DialogResized(CDialog& dialog) {
    DialogLayout* layout = DialogAccess::Layout(dialog).get();
    if (layout == nullptr) {
        return;
    }
    const RECT client = backend::ClientRect(layout->window);
    layout->width = client.right - client.left;
    layout->height = client.bottom - client.top;
    Place(*layout);
}

}  // namespace afx

BOOL CDialog::GrowToShowText(int nID, LPCTSTR lpszText) {
    const std::u16string_view text = lpszText ? std::u16string_view(lpszText) : u"";
    DialogLayout* layout = m_pLayout.get();
    const HWND control = m_hWnd ? DialogItem(m_hWnd, nID) : nullptr;
    if (layout == nullptr || control == nullptr) {
        return FALSE;
    }
    const auto found =
        std::find_if(layout->items.begin(), layout->items.end(),
                     [control](const auto& item) { return item.control == control; });
    if (found == layout->items.end()) {
        return FALSE;
    }
    const DialogBaseUnits units = backend::BaseUnits(m_hWnd);
    const RECT box = BoxOf(*layout, *found, units);
    const bool edit = backend::KindOf(control) == backend::ControlKind::kEdit;
    int missing = 0;
    if (edit) {
        missing = backend::WidthToShow(control, text) - (box.right - box.left);
    } else {
        // A static its dialog draws is as tall as the dialog measures its drawing.
        const int needed = backend::IsOwnerDrawn(control)
                               ? MeasureItem(*this, control, box.right - box.left)
                               : backend::HeightToShow(control, text, box.right - box.left);
        missing =
            needed + MapDialogRect(units, 0, 0, 0, kMarginUnderText).cy - (box.bottom - box.top);
    }
    if (missing <= 0) {
        return TRUE;
    }
    // As far as the work area goes, frame and all.
    const RECT frame = backend::WindowRect(m_hWnd);
    const RECT area = backend::WorkArea(m_hWnd);
    const int frameWidth = frame.right - frame.left - layout->width;
    const int frameHeight = frame.bottom - frame.top - layout->height;
    const int widest = std::max(layout->width, area.right - area.left - frameWidth);
    const int tallest = std::max(layout->height, area.bottom - area.top - frameHeight);
    const int wanted = edit ? layout->width + WindowGrowth(missing, found->rule.sizeX)
                            : layout->height + WindowGrowth(missing, found->rule.sizeY);
    const int width = edit ? std::min(wanted, widest) : layout->width;
    const int height = edit ? layout->height : std::min(wanted, tallest);
    if (width != layout->width || height != layout->height) {
        // The controls take their places now, whenever the window system reports the new size.
        layout->width = width;
        layout->height = height;
        Place(*layout);
        backend::SetClientSize(m_hWnd, width, height);
        // A window that would now run off its work area moves back onto it.
        if (backend::Capabilities() & backend::kPlacesWindows) {
            const int right = frame.left + width + frameWidth;
            const int bottom = frame.top + height + frameHeight;
            const int x = right > area.right ? std::max(area.left, area.right - width - frameWidth)
                                             : frame.left;
            const int y = bottom > area.bottom
                              ? std::max(area.top, area.bottom - height - frameHeight)
                              : frame.top;
            if (x != frame.left || y != frame.top) {
                backend::MoveWindow(m_hWnd, x, y);
            }
        }
    }
    return wanted == (edit ? width : height);
}
