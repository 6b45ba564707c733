// What the installed-program test reads the Windows clipboard with. Under Wine a copy cannot be
// told from the one before it through the X clipboard (Wine gives no time of its own), but the
// clipboard's sequence number, which every change raises, can.
//
//   clipboard_probe                    prints the sequence number
//   clipboard_probe NUMBER MILLISECONDS
//       waits until the sequence number is no longer NUMBER, then prints the clipboard's text as
//       UTF-8; prints nothing when the time passes with no change (an empty selection copies
//       nothing)
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

void Print(const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

std::string ClipboardText() {
    // Another program (Wine's own clipboard keeper) may hold it open for a moment.
    for (int attempt = 0; attempt < 500 && !OpenClipboard(nullptr); ++attempt) {
        Sleep(10);
    }
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (bytes > 1) {
                text.resize(static_cast<std::size_t>(bytes));
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
                text.pop_back();
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Print(std::to_string(GetClipboardSequenceNumber()) + "\n");
        return 0;
    }
    const DWORD before = std::strtoul(argv[1], nullptr, 10);
    const ULONGLONG deadline = GetTickCount64() + std::strtoull(argv[2], nullptr, 10);
    while (GetClipboardSequenceNumber() == before) {
        if (GetTickCount64() >= deadline) {
            return 0;
        }
        Sleep(20);
    }
    Print(ClipboardText());
    return 0;
}
