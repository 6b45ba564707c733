// The application core over Win32: the application's icons, made from the same XPM images as
// on every desktop, and AfxWinMain, which starts the window system and runs the application.
#include <cstdio>
#include <map>

#include "afxapp.h"
#include "afxw32.h"
#include "xpmimage.h"

using namespace afx;

namespace {

struct IconGroup {
    HICON big = nullptr;    // the image for 32 pixels and up
    HICON small = nullptr;  // the one below 32 pixels, or the big one scaled
};

// Icons loaded by the application live until the window system goes; they are released with it.
std::map<UINT, IconGroup>& LoadedIcons() {
    static std::map<UINT, IconGroup> icons;
    return icons;
}

void ReleaseLoadedIcons() {
    for (auto& [id, group] : LoadedIcons()) {
        if (group.small != group.big) {
            w32::DestroyIcon(group.small);
        }
        w32::DestroyIcon(group.big);
    }
    LoadedIcons().clear();
}

HICON IconFromImage(const AfxIconImage& image) {
    const std::optional<XpmImage> pixels = DecodeXpm(image.xpm);
    if (!pixels) {
        FatalProgrammingError("LoadIconW: an icon image cannot be read; its width is", image.width);
    }
    return static_cast<HICON>(
        w32::CreateIconFromPixels(pixels->width, pixels->height, pixels->argb));
}

}  // namespace

namespace afx {

HICON SmallIconOf(HICON big) {
    for (const auto& [id, group] : LoadedIcons()) {
        if (group.big == big) {
            return group.small;
        }
    }
    return big;
}

}  // namespace afx

HICON CWinApp::LoadIconW(UINT nIDResource) const {
    auto& icons = LoadedIcons();
    if (auto found = icons.find(nIDResource); found != icons.end()) {
        return found->second.big;
    }
    const AfxIconResource* resource = AfxFindIconResource(AfxGetResourceModule(), nIDResource);
    if (resource == nullptr || resource->images.empty()) {
        return nullptr;
    }
    // The largest image under 32 pixels is the small one, the largest from 32 up the big one.
    const AfxIconImage* big = nullptr;
    const AfxIconImage* small = nullptr;
    for (const AfxIconImage& image : resource->images) {
        const AfxIconImage*& slot = image.width >= 32 ? big : small;
        if (slot == nullptr || image.width > slot->width) {
            slot = &image;
        }
    }
    IconGroup group;
    group.big = IconFromImage(big ? *big : *small);
    group.small = small && big ? IconFromImage(*small) : group.big;
    return icons.emplace(nIDResource, group).first->second.big;
}

int AfxWinMain(HINSTANCE, HINSTANCE, LPTSTR, int) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        FatalProgrammingError("AfxWinMain: the program has no application object", 0);
    }
    if (!w32::StartWindowSystem()) {
        std::fputs("brevant: cannot start the window system\n", stderr);
        return 1;
    }
    int result = 0;
    if (app->InitInstance()) {
        result = w32::RunMessageLoop();
    }
    ReleaseLoadedIcons();
    w32::StopWindowSystem();
    return result;
}
