// The class library over Qt Widgets: the dialog manager that builds windows from templates, the
// command dispatch through message maps, data exchange, icons and the start of the program.
#include "afxwin.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

#include "afxentry.h"
#include "dlgtemplate.h"

namespace {

// Handles are the widgets and icons themselves, opaque to the code above the layer.
QWidget* WidgetOf(HWND hWnd) {
    return reinterpret_cast<QWidget*>(hWnd);
}
HWND HandleOf(QWidget* widget) {
    return reinterpret_cast<HWND>(widget);
}
const QIcon* IconOf(HICON hIcon) {
    return reinterpret_cast<const QIcon*>(hIcon);
}
HICON HandleOf(const QIcon* icon) {
    return reinterpret_cast<HICON>(const_cast<QIcon*>(icon));
}

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::u16string ToU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// Properties kept on widgets: the control id from the template, the CWnd attached to it, and the
// window's two icons.
constexpr char kControlId[] = "afxControlId";
constexpr char kAttachedWnd[] = "afxAttachedWnd";
constexpr char kBigIcon[] = "afxBigIcon";
constexpr char kSmallIcon[] = "afxSmallIcon";

template <class T>
T* PointerProperty(const QObject* object, const char* name) {
    return reinterpret_cast<T*>(object->property(name).value<quintptr>());
}

void SetPointerProperty(QObject* object, const char* name, const void* pointer) {
    object->setProperty(name, QVariant::fromValue(reinterpret_cast<quintptr>(pointer)));
}

// Rounds a * b / c to the nearest whole number, halves away from zero, as dialog-unit mapping
// has always done.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Dialog base units of a font: the average width of the Latin letters, rounded, and the height.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const BaseUnits& units, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4),
                 MulDiv(cy, units.y, 8));
}

// "System" names the desktop's own interface font; any other face is asked for by name.
QFont DialogFont(const DialogTemplate& t) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if ((t.style & DS_SETFONT) == 0) {
        return font;
    }
    if (t.typeface != u"System") {
        font.setFamilies({ToQString(t.typeface)});
    }
    font.setPointSize(t.pointSize);
    return font;
}

[[noreturn]] void FatalProgrammingError(const char* what, long value) {
    std::fprintf(stderr, "brevant: programming error: %s %ld\n", what, value);
    std::fflush(stderr);
    std::abort();
}

// Statics keep to their alignment and wrap words, as static text always has.
QLabel* CreateStatic(QWidget* parent, const DialogTemplateItem& item) {
    auto* label = new QLabel(ToQString(item.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (item.style & SS_TYPEMASK) {
        case SS_CENTER:
            horizontal = Qt::AlignHCenter;
            break;
        case SS_RIGHT:
            horizontal = Qt::AlignRight;
            break;
        default:
            break;
    }
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QLineEdit* CreateEdit(QWidget* parent, const DialogTemplateItem& item) {
    auto* edit = new QLineEdit(ToQString(item.text), parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    // An edit holds text of any length; Qt's own default would cut it at 32767.
    edit->setMaxLength(INT_MAX);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((item.style & 0x3) == ES_CENTER) {
        horizontal = Qt::AlignHCenter;
    } else if ((item.style & 0x3) == ES_RIGHT) {
        horizontal = Qt::AlignRight;
    }
    edit->setAlignment(horizontal | Qt::AlignVCenter);
    return edit;
}

// A push button is the default button only when its template says so; no button becomes default
// just by taking the focus.
QPushButton* CreateButton(QWidget* parent, const DialogTemplateItem& item) {
    auto* button = new QPushButton(ToQString(item.text), parent);
    button->setAutoDefault(false);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    return button;
}

// Labels come after their edits in the template, so a screen reader cannot pair them by order.
// Pair each edit with the nearest static to its left on the same row instead.
void PairLabelsWithEdits(const std::vector<std::pair<const DialogTemplateItem*, QWidget*>>& made) {
    for (const auto& [editItem, editWidget] : made) {
        auto* edit = qobject_cast<QLineEdit*>(editWidget);
        if (edit == nullptr) {
            continue;
        }
        QLabel* best = nullptr;
        int bestRight = INT_MIN;
        for (const auto& [item, widget] : made) {
            auto* label = qobject_cast<QLabel*>(widget);
            const int right = item->x + item->cx;
            const bool sameRow =
                item->y < editItem->y + editItem->cy && editItem->y < item->y + item->cy;
            if (label != nullptr && sameRow && right <= editItem->x && right > bestRight) {
                best = label;
                bestRight = right;
            }
        }
        if (best != nullptr) {
            best->setBuddy(edit);
            edit->setAccessibleName(best->text());
        }
    }
}

// The window of one modal dialog run. It turns the desktop's ways of ending a dialog into the
// dialog's commands, and keeps Enter from closing it.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, const DialogTemplate& t, QWidget* parent)
        : QDialog(parent), m_owner(owner) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
        if (t.style & WS_CAPTION) {
            flags |= Qt::WindowTitleHint;
        } else {
            flags |= Qt::FramelessWindowHint;
        }
        // The caption's OK button becomes the window's close button.
        if ((t.style & WS_SYSMENU) || (t.exStyle & WS_EX_CAPTIONOKBTN)) {
            flags |= Qt::WindowCloseButtonHint;
        }
        setWindowFlags(flags);
        setWindowTitle(ToQString(t.caption));
        setSizeGripEnabled(false);
        setFont(DialogFont(t));

        const BaseUnits units = BaseUnitsOf(font());
        const QRect frame = MapDialogRect(units, t.x, t.y, t.cx, t.cy);
        setFixedSize(frame.size());
        move(frame.topLeft());

        std::vector<std::pair<const DialogTemplateItem*, QWidget*>> made;
        QWidget* previousInTabOrder = nullptr;
        for (const DialogTemplateItem& item : t.items) {
            QWidget* control = nullptr;
            switch (item.classAtom) {
                case kStaticClass:
                    control = CreateStatic(this, item);
                    break;
                case kEditClass:
                    control = CreateEdit(this, item);
                    break;
                case kButtonClass: {
                    QPushButton* button = CreateButton(this, item);
                    const UINT id = item.id;
                    connect(button, &QPushButton::clicked, this,
                            [this, id] { m_owner.OnCmdMsg(id, BN_CLICKED); });
                    control = button;
                    break;
                }
                default:
                    FatalProgrammingError("dialog template names an unknown control class",
                                          item.classAtom);
            }
            control->setProperty(kControlId, static_cast<int>(item.id));
            control->setGeometry(MapDialogRect(units, item.x, item.y, item.cx, item.cy));
            control->setEnabled((item.style & WS_DISABLED) == 0);
            control->setVisible((item.style & WS_VISIBLE) != 0);
            if (item.classAtom != kStaticClass) {
                control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
                if (previousInTabOrder != nullptr) {
                    setTabOrder(previousInTabOrder, control);
                }
                previousInTabOrder = control;
            }
            made.emplace_back(&item, control);
        }
        PairLabelsWithEdits(made);
    }

    // The window goes first; every CWnd attached to it or its controls forgets it.
    ~DialogWindow() override {
        for (QWidget* widget : findChildren<QWidget*>()) {
            if (CWnd* wnd = PointerProperty<CWnd>(widget, kAttachedWnd)) {
                wnd->m_hWnd = nullptr;
            }
        }
        m_owner.m_hWnd = nullptr;
    }

    QWidget* FirstTabStop() const {
        for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                !widget->isHidden()) {
                return widget;
            }
        }
        return nullptr;
    }

    QWidget* Control(int id) const {
        for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->property(kControlId).toInt() == id) {
                return widget;
            }
        }
        return nullptr;
    }

    // Set by EndDialog so that closing the window on the way out is not taken as a new request.
    bool m_ending = false;

protected:
    // Called for keys no control took: Escape cancels; Enter presses the focused button or the
    // default one and otherwise does nothing, so typed values are never thrown away.
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && event->key() == Qt::Key_Escape) {
            m_owner.OnCmdMsg(IDCANCEL, BN_CLICKED);
            return;
        }
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
                focused->click();
            } else {
                for (auto* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
                    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                        button->click();
                        break;
                    }
                }
            }
            return;
        }
        QDialog::keyPressEvent(event);
    }

    // Called for the window's close button, which stands for the caption's OK button.
    void closeEvent(QCloseEvent* event) override {
        if (m_ending) {
            event->accept();
            return;
        }
        event->ignore();
        m_owner.OnCmdMsg(IDOK, BN_CLICKED);
    }

    // Called when the desktop asks the dialog to go away some other way.
    void reject() override { m_owner.OnCmdMsg(IDCANCEL, BN_CLICKED); }

private:
    CDialog& m_owner;
};

DialogWindow* DialogWindowOf(const CWnd* wnd) {
    return wnd && wnd->m_hWnd ? dynamic_cast<DialogWindow*>(WidgetOf(wnd->m_hWnd)) : nullptr;
}

// Icons loaded by the application live until the window system goes; they are released with it.
std::map<UINT, QIcon>& LoadedIcons() {
    static std::map<UINT, QIcon> icons;
    return icons;
}

void ReleaseLoadedIcons() {
    LoadedIcons().clear();
}

CWinApp* currentApp = nullptr;

int processArgc = 0;
char** processArgv = nullptr;

// Until Qt has opened a display, its messages are held back: if it cannot, the user gets one
// clear line instead of Qt's chatter and a core dump.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held;
};
StartupMessages* startupMessages = nullptr;

std::string ApplicationName() {
    if (const AfxVersionInfo* version = AfxGetResourceModule().version) {
        for (const AfxVersionString& s : version->strings) {
            if (s.key == u"InternalName") {
                return ToQString(s.value).toStdString();
            }
        }
    }
    return "program";
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string name = ApplicationName();
        std::fprintf(stderr,
                     "%s: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run it on a "
                     "virtual X server: xvfb-run %s\n",
                     name.c_str(), name.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    startupMessages->held.emplace_back(type, message);
}

// Names the program to the desktop from its version block: application name and version, and
// the desktop entry that goes with it.
void NameApplication() {
    const AfxVersionInfo* version = AfxGetResourceModule().version;
    if (version == nullptr) {
        return;
    }
    const VS_FIXEDFILEINFO& f = version->fixed;
    const QString name = QString::fromStdString(ApplicationName());
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(f.dwFileVersionMS >> 16)
                                                .arg(f.dwFileVersionMS & 0xFFFF)
                                                .arg(f.dwFileVersionLS >> 16)
                                                .arg(f.dwFileVersionLS & 0xFFFF));
    QGuiApplication::setDesktopFileName(name);
}

std::unique_ptr<QApplication> StartWindowSystem() {
    static char fallbackName[] = "program";
    static char* fallbackArgv[] = {fallbackName, nullptr};
    if (processArgv == nullptr) {
        processArgc = 1;
        processArgv = fallbackArgv;
    }
    StartupMessages messages;
    startupMessages = &messages;
    messages.previous = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(processArgc, processArgv);
    qInstallMessageHandler(messages.previous);
    startupMessages = nullptr;
    for (const auto& [type, text] : messages.held) {
        const QMessageLogContext context;
        if (messages.previous != nullptr) {
            messages.previous(type, context, text);
        } else {
            qt_message_output(type, context, text);
        }
    }
    return app;
}

}  // namespace

void AfxSetProcessArguments(int argc, char** argv) {
    processArgc = argc;
    processArgv = argv;
}

// ---- Command dispatch ----

constinit const AFX_MSGMAP_ENTRY rootMessageEntries[] = {{0, 0, 0, nullptr}};
constinit const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, rootMessageEntries};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return &messageMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
            if (e->nMessage == WM_COMMAND && e->nCode == nCode && e->nID == nID) {
                (this->*(e->pfn))();
                return TRUE;
            }
        }
    }
    return FALSE;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

// ---- Windows ----

CWnd::~CWnd() {
    if (QWidget* widget = WidgetOf(m_hWnd)) {
        widget->setProperty(kAttachedWnd, QVariant());
    }
}

void CWnd::GetWindowTextW(CString& rString) const {
    const QWidget* widget = WidgetOf(m_hWnd);
    QString text;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (widget != nullptr) {
        text = widget->windowTitle();
    }
    rString = ToU16(text);
}

void CWnd::SetWindowTextW(LPCTSTR lpszString) {
    QWidget* widget = WidgetOf(m_hWnd);
    const QString text = ToQString(lpszString ? std::u16string_view(lpszString) : u"");
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (widget != nullptr) {
        widget->setWindowTitle(text);
    }
}

// The desktop keeps one icon per window in all its sizes; large takes the sizes from 32 pixels
// up, small the ones below. An icon without sizes of its kind gives all it has.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget == nullptr) {
        return nullptr;
    }
    const char* slot = bBigIcon ? kBigIcon : kSmallIcon;
    HICON previous = PointerProperty<HICON__>(widget, slot);
    SetPointerProperty(widget, slot, hIcon);

    QIcon combined;
    auto addSizes = [&combined](const QIcon* icon, bool big) {
        if (icon == nullptr) {
            return;
        }
        QList<QSize> sizes = icon->availableSizes();
        const auto wanted = [big](const QSize& s) { return (s.width() >= 32) == big; };
        if (std::any_of(sizes.begin(), sizes.end(), wanted)) {
            sizes.removeIf([&wanted](const QSize& s) { return !wanted(s); });
        }
        for (const QSize& size : sizes) {
            combined.addPixmap(icon->pixmap(size));
        }
    };
    addSizes(IconOf(PointerProperty<HICON__>(widget, kBigIcon)), true);
    addSizes(IconOf(PointerProperty<HICON__>(widget, kSmallIcon)), false);
    widget->setWindowIcon(combined);
    return previous;
}

CWnd* CWnd::GetDesktopWindow() {
    static CWnd desktop;
    return &desktop;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    QWidget* widget = WidgetOf(m_hWnd);
    if (widget == nullptr) {
        return;
    }
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    QRect over = workArea;
    if (pAlternateOwner != nullptr && pAlternateOwner != GetDesktopWindow()) {
        if (QWidget* owner = WidgetOf(pAlternateOwner->m_hWnd)) {
            over = owner->frameGeometry();
        }
    } else if (QWidget* parent = widget->parentWidget()) {
        over = parent->window()->frameGeometry();
    }
    QRect placed(QPoint(), widget->frameGeometry().size());
    placed.moveCenter(over.center());
    // Keep the whole window on the screen, as centring always has.
    if (!workArea.isEmpty()) {
        placed.moveLeft(
            std::clamp(placed.left(), workArea.left(),
                       std::max(workArea.left(), workArea.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), workArea.top(),
                       std::max(workArea.top(), workArea.bottom() - placed.height() + 1)));
    }
    widget->move(placed.topLeft());
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return;  // already attached by an earlier exchange
    }
    DialogWindow* window = DialogWindowOf(pDX->m_pDlgWnd);
    QWidget* control = window ? window->Control(nIDC) : nullptr;
    if (control == nullptr) {
        FatalProgrammingError("DDX_Control: the dialog has no control with id", nIDC);
    }
    rControl.m_hWnd = HandleOf(control);
    SetPointerProperty(control, kAttachedWnd, &rControl);
}

// ---- Dialogs ----

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const AfxDialogResource* resource =
        AfxFindDialogResource(AfxGetResourceModule(), m_nIDTemplate);
    if (resource == nullptr) {
        FatalProgrammingError("DoModal: there is no dialog template", m_nIDTemplate);
    }
    const std::optional<DialogTemplate> t = ParseDialogTemplate(resource->words);
    if (!t) {
        FatalProgrammingError("DoModal: malformed dialog template", m_nIDTemplate);
    }
    QWidget* parent = m_pParentWnd ? WidgetOf(m_pParentWnd->m_hWnd) : nullptr;
    // Owned here, not by a parent: the window lives for exactly this run.
    auto window = std::make_unique<DialogWindow>(*this, *t, parent);
    m_hWnd = HandleOf(window.get());

    if (OnInitDialog()) {
        if (QWidget* first = window->FirstTabStop()) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
    // EndDialog may already have been called while initialising; then the dialog never shows.
    const int result = window->m_ending ? window->result() : window->exec();
    window.reset();
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (DialogWindow* window = DialogWindowOf(this)) {
        window->m_ending = true;
        window->setResult(nResult);
        window->done(nResult);
    }
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// ---- The application ----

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
