#include "brevant.h"

#include <string>

#include "app/window_texts.h"
#include "brevantDlg.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"

BEGIN_MESSAGE_MAP(CBrevantApp, CWinApp)
END_MESSAGE_MAP()

namespace {

// What the command line asks for before any window: the first of --help (or -h) and --version.
class CBrevantCommandLineInfo : public CCommandLineInfo {
public:
    enum class Request { kRun, kHelp, kVersion };

    // Called for each argument; a flag comes without its first '-'.
    void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL) override {
        if (m_request != Request::kRun || !bFlag) {
            return;
        }
        const std::u16string_view param(pszParam);
        if (param == u"-help" || param == u"h") {
            m_request = Request::kHelp;
        } else if (param == u"-version") {
            m_request = Request::kVersion;
        }
    }

    Request m_request = Request::kRun;
};

// "brevant 1.0.0.25", from the version block.
std::u16string VersionText() {
    const AfxVersionInfo* version = AfxGetResourceModule().version;
    std::u16string text(AfxFindVersionString(version, u"InternalName"));
    text += u' ';
    text += AfxFindVersionString(version, u"ProductVersion");
    text += u'\n';
    return text;
}

// Writes what was asked for; where it cannot be written whole, says so on stderr, and the
// program ends with status 1, as a command whose output was lost should.
void Answer(CWinApp& app, const std::u16string& text) {
    if (AfxWriteStdout(text.c_str())) {
        return;
    }
    const std::u16string name(
        AfxFindVersionString(AfxGetResourceModule().version, u"InternalName"));
    std::u16string line = ComposeMessage(
        Utf16FromUtf8(Translation(AfxGetLanguage()).Translate(window_texts::kCannotWrite)), {name});
    line += u'\n';
    AfxWriteStderr(line.c_str());
    app.m_nExitCode = 1;
}

}  // namespace

// The one application object. It is built during static initialisation, before WinMain runs.
CBrevantApp theApp;

CBrevantApp::CBrevantApp() : CWinApp(nullptr) {}

CBrevantApp::~CBrevantApp() = default;

BOOL CBrevantApp::InitApplication() {
    CBrevantCommandLineInfo info;
    ParseCommandLine(info);
    switch (info.m_request) {
        case CBrevantCommandLineInfo::Request::kHelp:
            // One text, whole, so that it is translated as one.
            Answer(*this, ComposeMessage(Utf16FromUtf8(
                              Translation(AfxGetLanguage()).Translate(window_texts::kHelp))));
            return FALSE;
        case CBrevantCommandLineInfo::Request::kVersion:
            Answer(*this, VersionText());
            return FALSE;
        case CBrevantCommandLineInfo::Request::kRun:
            break;
    }
    return TRUE;
}

BOOL CBrevantApp::InitInstance() {
    CBrevantDlg dlg(nullptr);
    m_pMainWnd = &dlg;
    // OK and Cancel end the program alike, so the result is not looked at.
    dlg.DoModal();
    // The dialog is gone once this returns; nothing may reach it through the main window.
    m_pMainWnd = nullptr;
    // FALSE ends the program at once, without a message loop of its own.
    return FALSE;
}

// Called by the process entry after static initialisation.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
