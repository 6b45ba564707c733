// The application core's shared part: the one application object and its map from window
// handles to the CWnd objects attached to them, the command line, the icon groups it loads (which
// image is the large one and which the small), and AfxWinMain, the program's run from start to
// end on every back end.
#include "afxapp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "afxpriv.h"
#include "backend.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"

using namespace afx;

namespace {

// Null until a CWinApp is constructed. The null is a constant initialiser, in place before
// constructors of global objects run, so a global application object can register itself here
// during static initialisation.
CWinApp* currentApp = nullptr;

struct IconGroup {
    HICON big = nullptr;    // the largest image from 32 pixels up
    HICON small = nullptr;  // the largest below 32 pixels, or the big one where there is none
};

// Icons loaded by the application live until the window system goes; they are released with it.
std::map<UINT, IconGroup>& LoadedIcons() {
    // Built at the first call, so it does not depend on the order in which globals are
    // initialised. ReleaseLoadedIcons empties it while the window system still runs.
    static std::map<UINT, IconGroup> icons;
    return icons;
}

HICON IconFromImage(const AfxIconImage& image) {
    const HICON icon = backend::CreateIcon(image);
    if (icon == nullptr) {
        FatalProgrammingError("LoadIconW: an icon image cannot be made; its width is", image.width);
    }
    return icon;
}

std::string VersionString(std::u16string_view key) {
    return ToUtf8(AfxFindVersionString(AfxGetResourceModule().version, key));
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

void CCommandLineInfo::ParseParam(LPCTSTR, BOOL, BOOL) {}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    // The last object constructed is the one AfxGetApp returns.
    currentApp = this;
}

CWinApp::~CWinApp() {
    // An object that is no longer the registered one leaves the pointer alone, so its end cannot
    // hide the application that took its place.
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    // A null command line counts as an empty one. The strings stay in this vector for the whole
    // loop, which keeps the pointer given to ParseParam valid during each call.
    const std::vector<std::u16string> arguments =
        SplitCommandLine(m_lpCmdLine ? std::u16string_view(m_lpCmdLine) : std::u16string_view());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        // The test for empty comes first because a quoted empty argument has no first character to
        // look at. "--help" arrives as the flag "-help", "/h" as the flag "h", and a lone "-" as a
        // flag with empty text.
        const bool flag = !argument.empty() && (argument[0] == u'-' || argument[0] == u'/');
        const std::u16string param = flag ? argument.substr(1) : argument;
        rCmdInfo.ParseParam(param.c_str(), flag ? TRUE : FALSE,
                            i + 1 == arguments.size() ? TRUE : FALSE);
    }
}

HICON CWinApp::LoadIconW(UINT nIDResource) const {
    auto& icons = LoadedIcons();
    // A second request for the same id returns the handle already made, so callers share one icon
    // and must not destroy it.
    if (auto found = icons.find(nIDResource); found != icons.end()) {
        return found->second.big;
    }
    const AfxIconResource* resource = AfxFindIconResource(AfxGetResourceModule(), nIDResource);
    if (resource == nullptr || resource->images.empty()) {
        return nullptr;
    }
    const AfxIconImage* big = nullptr;
    const AfxIconImage* small = nullptr;
    for (const AfxIconImage& image : resource->images) {
        // The reference picks which of the two pointers this image competes for. With widths 16,
        // 24, 32 and 48, small ends at 24 and big at 48. Of two images equally wide, the first
        // stays.
        const AfxIconImage*& slot = image.width >= 32 ? big : small;
        if (slot == nullptr || image.width > slot->width) {
            slot = &image;
        }
    }
    IconGroup group;
    // The list is not empty, so at least one pointer is set; where big is null, small cannot be. A
    // group with only a 16 pixel image uses that one as its big icon.
    group.big = IconFromImage(big ? *big : *small);
    // Where either size is absent, both members hold the same handle, which ReleaseLoadedIcons
    // must destroy only once.
    group.small = small && big ? IconFromImage(*small) : group.big;
    return icons.emplace(nIDResource, group).first->second.big;
}

void CWinApp::AddToMap(HWND hWnd, CWnd* pWnd) {
    m_mapHWND[hWnd] = pWnd;
}

void CWinApp::RemoveFromMap(HWND hWnd, const CWnd* pWnd) {
    // The entry goes only if it still belongs to pWnd. If the handle has since been attached to
    // another object, that newer entry stays.
    if (auto found = m_mapHWND.find(hWnd); found != m_mapHWND.end() && found->second == pWnd) {
        m_mapHWND.erase(found);
    }
}

CWnd* CWinApp::GetCWndFromMap(HWND hWnd) const {
    const auto found = m_mapHWND.find(hWnd);
    return found != m_mapHWND.end() ? found->second : nullptr;
}

CWinApp* AfxGetApp() {
    return currentApp;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        FatalProgrammingError("AfxWinMain: the program has no application object", 0);
    }
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    // The window system has not been started here, so this early return has nothing to stop or
    // release.
    if (!app->InitApplication()) {
        return app->m_nExitCode;
    }
    backend::StartWindowSystem();
    int result = 0;
    // When InitInstance returns FALSE no loop runs and the exit status is 0; m_nExitCode is not
    // consulted on this path.
    if (app->InitInstance()) {
        result = backend::RunMessageLoop();
    }
    // Icons are destroyed through the back end, so this comes before the window system stops.
    ReleaseLoadedIcons();
    backend::StopWindowSystem();
    return result;
}

DecimalMark AfxGetDecimalMark() {
    return DecimalMark::Reported(backend::DecimalMark());
}

std::string_view AfxGetLanguage() {
    const std::vector<std::string> languages = backend::UserLanguages();
    return ChooseCatalogLanguage(languages);
}

BOOL AfxWriteStdout(LPCTSTR lpszText) {
    return backend::WriteStandardOutput(lpszText ? std::u16string_view(lpszText)
                                                 : std::u16string_view());
}

void AfxWriteStderr(LPCTSTR lpszText) {
    const std::string bytes =
        ToUtf8(lpszText ? std::u16string_view(lpszText) : std::u16string_view());
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

namespace afx {

std::string ProgramName() {
    const std::string name = VersionString(u"InternalName");
    // The fallback keeps messages readable when the version block gives no name.
    return name.empty() ? "program" : name;
}

std::string ProgramVersion() {
    return VersionString(u"ProductVersion");
}

void FatalProgrammingError(const char* what, long value) {
    std::fprintf(stderr, "%s: programming error: %s %ld\n", ProgramName().c_str(), what, value);
    std::fflush(stderr);
    // Does not return. Callers rely on this: they go on to use the pointer or value they have just
    // checked, with no return of their own.
    std::abort();
}

void StartupFailed(const Message& message, std::string_view argument) {
    const Translation translation(AfxGetLanguage());
    const std::u16string name = FromUtf8(ProgramName());
    const std::u16string started = FromUtf8(argument);
    std::u16string line =
        ComposeMessage(Utf16FromUtf8(translation.Translate(message)), {name, started});
    line += u'\n';
    const std::string bytes = ToUtf8(line);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
    // flushed by hand first.
    std::fflush(stderr);
    // A window system that cannot start is the user's setup, not a crash to dump.
    std::_Exit(1);
}

HICON SmallIconOf(HICON icon) {
    for (const auto& [id, group] : LoadedIcons()) {
        if (group.big == icon) {
            return group.small;
        }
    }
    // A handle that is not the big icon of a loaded group comes back unchanged, so the caller gets
    // an icon either way.
    return icon;
}

HICON IconGroupOf(HICON icon) {
    for (const auto& [id, group] : LoadedIcons()) {
        // Either handle of a group leads to its big one, the handle LoadIconW returned and
        // SmallIconOf looks up.
        if (group.big == icon || group.small == icon) {
            return group.big;
        }
    }
    return icon;
}

void ReleaseLoadedIcons() {
    for (auto& [id, group] : LoadedIcons()) {
        if (group.small != group.big) {
            backend::DestroyIcon(group.small);
        }
        backend::DestroyIcon(group.big);
    }
    // The handles are dead now. Left in the map, they would be returned by a later LoadIconW.
    LoadedIcons().clear();
}

}  // namespace afx
