// The application core: the one application object, its icons, and AfxWinMain, which starts the
// window system and runs the application.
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

CWinApp* currentApp = nullptr;

// Icons loaded by the application live until the window system goes; they are released with it.
std::map<UINT, QIcon>& LoadedIcons() {
    static std::map<UINT, QIcon> icons;
    return icons;
}

void ReleaseLoadedIcons() {
    LoadedIcons().clear();
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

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

CWinApp* AfxGetApp() {
    return currentApp;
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
