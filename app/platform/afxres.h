// Resource data as the program links it in: dialog templates in the standard binary form, icon
// groups, and the version block. Resource files describe their data with the builders here;
// the dialog manager and the icon loader read it back. No toolkit types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;

// Window styles.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;  // a frame the user can resize the window by
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

// Control styles, in the low bits.
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_OWNERDRAW = 0xD;  // drawn by its dialog (see afxdraw.h)
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;  // "&" shows as itself, not as the next letter's mark
inline constexpr DWORD ES_LEFT = 0x0;
inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_TYPEMASK = 0xF;

// Predefined control classes, named by atom in a template.
inline constexpr WORD kButtonClass = 0x0080;
inline constexpr WORD kEditClass = 0x0081;
inline constexpr WORD kStaticClass = 0x0082;

// The id that static controls carry.
inline constexpr WORD IDC_STATIC = 0xFFFF;

// Compile-time writer of dialog templates in the standard (not the extended) form, so that a
// resource file reads like a dialog script and the bytes come out exactly as the loader expects.
namespace afxrc {

struct Dialog {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::u16string_view caption;
    WORD pointSize;
    std::u16string_view typeface;
};

struct Control {
    WORD classAtom;
    WORD id;
    std::u16string_view text;
    short x, y, cx, cy;
    DWORD style;
    DWORD exStyle = 0;
};

constexpr std::size_t StringWords(std::u16string_view s) {
    return s.size() + 1;
}

// The template is a sequence of WORDs; the header and each item start on a DWORD boundary.
constexpr std::size_t AlignedToDword(std::size_t words) {
    return (words + 1) / 2 * 2;
}

template <std::size_t N>
constexpr std::size_t TemplateWords(const Dialog& d, const std::array<Control, N>& items) {
    std::size_t n = 9 + 1 + 1 + StringWords(d.caption);  // header, no menu, no class, caption
    if (d.style & DS_SETFONT) {
        n += 1 + StringWords(d.typeface);
    }
    for (const Control& c : items) {
        n = AlignedToDword(n);
        n += 9 + 2 + StringWords(c.text) + 1;  // item, class atom, text, no creation data
    }
    return n;
}

template <std::size_t Words, std::size_t N>
constexpr std::array<WORD, Words> BuildTemplate(const Dialog& d,
                                                const std::array<Control, N>& items) {
    std::array<WORD, Words> t{};
    std::size_t at = 0;
    auto put = [&](WORD w) { t[at++] = w; };
    auto putDword = [&](DWORD v) {
        put(static_cast<WORD>(v & 0xFFFF));
        put(static_cast<WORD>(v >> 16));
    };
    auto putString = [&](std::u16string_view s) {
        for (char16_t c : s) {
            put(static_cast<WORD>(c));
        }
        put(0);
    };
    putDword(d.style);
    putDword(d.exStyle);
    put(static_cast<WORD>(N));
    for (short v : {d.x, d.y, d.cx, d.cy}) {
        put(static_cast<WORD>(v));
    }
    put(0);  // no menu
    put(0);  // the predefined dialog class
    putString(d.caption);
    if (d.style & DS_SETFONT) {
        put(d.pointSize);
        putString(d.typeface);
    }
    for (const Control& c : items) {
        at = AlignedToDword(at);
        putDword(c.style);
        putDword(c.exStyle);
        for (short v : {c.x, c.y, c.cx, c.cy}) {
            put(static_cast<WORD>(v));
        }
        put(c.id);
        put(0xFFFF);
        put(c.classAtom);
        putString(c.text);
        put(0);  // no creation data
    }
    return t;
}

}  // namespace afxrc

// The fixed part of a version block, field for field as the desktop's version resource has it.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x3F;
inline constexpr DWORD VOS_NT_WINDOWS32 = 0x40004;
inline constexpr DWORD VFT_APP = 0x1;

struct AfxVersionString {
    std::u16string_view key;
    std::u16string_view value;
};

struct AfxVersionInfo {
    VS_FIXEDFILEINFO fixed;
    std::u16string_view stringTable;  // language and code page, as "040904B0"
    std::span<const AfxVersionString> strings;
    WORD language;
    WORD codePage;
};

struct AfxDialogResource {
    UINT id;
    std::span<const WORD> words;
};

// How a resizable dialog's control follows its window: of what the window has grown by since its
// template's size, the percentage the control moves right and down, and grows wider and taller.
// A control the layout does not name stays as the template has it.
struct AfxLayoutItem {
    WORD id;
    int moveX, moveY, sizeX, sizeY;
};

struct AfxDialogLayout {
    UINT id;  // the dialog template's
    std::span<const AfxLayoutItem> items;
};

struct AfxIconImage {
    int width;
    int height;
    const char* const* xpm;  // the image in XPM form, kept as text in the source
};

struct AfxIconResource {
    UINT id;
    std::span<const AfxIconImage> images;
};

// Everything one program links in. The program defines AfxGetResourceModule; the dialog
// manager and LoadIconW look resources up there by id.
struct AfxResourceModule {
    std::span<const AfxDialogResource> dialogs;
    std::span<const AfxIconResource> icons;
    const AfxVersionInfo* version;
    std::span<const AfxDialogLayout> layouts;
};

const AfxResourceModule& AfxGetResourceModule();

const AfxDialogResource* AfxFindDialogResource(const AfxResourceModule& module, UINT id);
const AfxIconResource* AfxFindIconResource(const AfxResourceModule& module, UINT id);
// The layout of the dialog template with this id, or null when its controls keep their places.
const AfxDialogLayout* AfxFindDialogLayout(const AfxResourceModule& module, UINT id);
// The version block's string of this key ("InternalName", "ProductVersion", ...), or "".
std::u16string_view AfxFindVersionString(const AfxVersionInfo* version, std::u16string_view key);
