// The application core over Qt: the application's icons, and AfxWinMain, which starts the window
// system and runs the application.
#include "afxapp.h"

#include <map>
#include <memory>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "afxqt.h"
#include "winstart.h"

using namespace afx;

namespace {

// Icons loaded by the application live until the window system goes; they are released with it.
std::map<UINT, QIcon>& LoadedIcons() {
    static std::map<UINT, QIcon> icons;
    return icons;
}

void ReleaseLoadedIcons() {
    LoadedIcons().clear();
}

}  // namespace

HICON CWinApp::LoadIconW(UINT nIDResource) const {
    auto& icons = LoadedIcons();
    if (auto found = icons.find(nIDResource); found != icons.end()) {
        return HandleOf(&found->second);
    }
    const AfxIconResource* resource = AfxFindIconResource(AfxGetResourceModule(), nIDResource);
    if (resource == nullptr || QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    if (icons.empty()) {
        qAddPostRoutine(ReleaseLoadedIcons);
    }
    QIcon icon;
    for (const AfxIconImage& image : resource->images) {
        icon.addPixmap(QPixmap::fromImage(QImage(image.xpm)));
    }
    return HandleOf(&icons.emplace(nIDResource, std::move(icon)).first->second);
}

int AfxWinMain(HINSTANCE, HINSTANCE, LPTSTR, int) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        FatalProgrammingError("AfxWinMain: the program has no application object", 0);
    }
    NameApplication();
    // A window system already up (a test harness, say) is used as it is.
    std::unique_ptr<QApplication> started;
    if (QCoreApplication::instance() == nullptr) {
        started = StartWindowSystem();
    }
    int result = 0;
    if (app->InitInstance()) {
        result = QApplication::exec();
    }
    return result;
}
