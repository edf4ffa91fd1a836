// window-probe.exe: reads a Win32 program's windows from outside it, as a test sees them, and lays out its
// dialog templates with the system's dialog manager.
//
//   window-probe texts CAPTION [SECONDS]   waits for a visible window with exactly this caption, then prints its
//                                          controls in order, one per line: id, class and text, tab-separated
//   window-probe rect CAPTION ID           prints the screen rectangle of the window's control ID: x, y, width,
//                                          height in pixels
//   window-probe tooltip [SECONDS]         waits for a tooltip to show, then prints its text
//   window-probe tooltip-rect [SECONDS]    the same after a line with its screen rectangle: x, y, width, height
//   window-probe gone CAPTION [SECONDS]    waits until no window has this caption; fails if one still does
//   window-probe active CAPTION [SECONDS]  waits until the window with this caption is the foreground window,
//                                          the one that the keyboard's input goes to; fails if it is not
//   window-probe shortcut LNK              resolves a shell link as the shell does and prints its target;
//                                          fails if the target does not exist
//   window-probe open PATH                 opens a file as the Start menu and the Explorer do (a link starts
//                                          its target); fails if the shell cannot
//   window-probe focus CAPTION             prints the id of the control that has the keyboard focus in the
//                                          window with this caption
//   window-probe frame CAPTION             prints the screen rectangle of the window with this caption: x, y,
//                                          width, height in pixels
//   window-probe endsession CAPTION        asks the window whether the session may end, as a log-off does, and
//                                          prints its answer once it gives one: allowed or refused
//   window-probe holdclipboard SECONDS     opens the clipboard, prints "held", and keeps it open that long
//   window-probe description CAPTION ID    prints the accessible description of the window's control ID, as a
//                                          screen reader asks for it: AccessibleObjectFromWindow, then
//                                          get_accDescription; fails when the system gives none
//   window-probe client CAPTION            prints the size of the client area of the window with this caption:
//                                          width and height in pixels
//   window-probe density CAPTION           prints the density of the window with this caption in dots per inch
//                                          and the awareness of density its program runs with: unaware, system
//                                          or per-monitor, and "v2" for the second version of per-monitor
//   window-probe icons CAPTION             prints the size in pixels of the window's small and large icon, as
//                                          WM_GETICON gives them, one line each: "small" or "large", width and
//                                          height; fails when the window has no icon of either kind
//   window-probe pictures CAPTION          prints each picture control of the window, one line each: id, its
//                                          screen rectangle (x, y, width, height) and the size in pixels of the
//                                          bitmap it holds (STM_GETIMAGE), "?" for each where the system does
//                                          not show another program's bitmap
//   window-probe manifest EXE              prints the manifest that EXE carries for the loader (RT_MANIFEST 1)
//   window-probe layout EXE TEMPLATE...    lays each dialog template of EXE out, hidden, and prints every
//                                          control's rectangle in dialog units: template, index, x, y, width,
//                                          height, and "icon" for an icon (sized in pixels) or "control"
//
// Output is UTF-8. Fails (exit 1) with the reason on the error stream.

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        nullptr);
    return text;
}

void Print(const std::string& line) {
    const std::string withEnd = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), withEnd.data(), static_cast<DWORD>(withEnd.size()), &written,
              nullptr);
}

// A control's text through WM_GETTEXT, which the system carries across processes.
std::wstring TextOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto got =
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

struct Search {
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) && TextOf(window) == search->caption) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindByCaption(const wchar_t* caption) {
    Search search{caption, nullptr};
    EnumWindows(&MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int Texts(const wchar_t* caption, double seconds) {
    HWND window = nullptr;
    for (double waited = 0; (window = FindByCaption(caption)) == nullptr && waited < seconds; waited += 0.1)
        Sleep(100);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        Print(std::to_string(GetDlgCtrlID(child)) + "\t" + Utf8(ClassOf(child)) + "\t" + Utf8(TextOf(child)));
    }
    return 0;
}

// A window's screen rectangle: x, y, width and height in pixels.
void PrintRect(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    Print(std::to_string(area.left) + "\t" + std::to_string(area.top) + "\t" +
          std::to_string(area.right - area.left) + "\t" + std::to_string(area.bottom - area.top));
}

int Gone(const wchar_t* caption, double seconds) {
    for (double waited = 0; FindByCaption(caption) != nullptr; waited += 0.1) {
        if (waited >= seconds) {
            std::fprintf(stderr, "a window with the caption \"%s\" is still there\n", Utf8(caption).c_str());
            return 1;
        }
        Sleep(100);
    }
    return 0;
}

int Active(const wchar_t* caption, double seconds) {
    for (double waited = 0;; waited += 0.05) {
        HWND window = FindByCaption(caption);
        if (window != nullptr && GetForegroundWindow() == window) return 0;
        if (waited >= seconds) {
            std::fprintf(stderr, "no window with the caption \"%s\" is in the foreground\n",
                         Utf8(caption).c_str());
            return 1;
        }
        Sleep(50);
    }
}

// The control ID of the window with this caption; null, saying so, when there is none.
HWND ControlOf(const wchar_t* caption, int controlId) {
    HWND window = FindByCaption(caption);
    HWND control = window != nullptr ? GetDlgItem(window, controlId) : nullptr;
    if (control == nullptr)
        std::fprintf(stderr, "no control %d in a window with the caption \"%s\"\n", controlId,
                     Utf8(caption).c_str());
    return control;
}

int Rect(const wchar_t* caption, int controlId) {
    HWND control = ControlOf(caption, controlId);
    if (control == nullptr) return 1;
    PrintRect(control);
    return 0;
}

int Tooltip(double seconds, bool withRect) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        for (HWND tip = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); tip != nullptr;
             tip = FindWindowExW(nullptr, tip, L"tooltips_class32", nullptr)) {
            if (IsWindowVisible(tip)) {
                if (withRect) PrintRect(tip);
                Print(Utf8(TextOf(tip)));
                return 0;
            }
        }
        Sleep(100);
    }
    std::fputs("no tooltip showed\n", stderr);
    return 1;
}

int Shortcut(const wchar_t* link) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    IShellLinkW* shellLink = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    bool resolved = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                               reinterpret_cast<void**>(&shellLink))) &&
                    SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                    SUCCEEDED(file->Load(link, STGM_READ)) &&
                    SUCCEEDED(shellLink->GetPath(target, MAX_PATH, nullptr, 0)) && target[0] != L'\0';
    if (file != nullptr) file->Release();
    if (shellLink != nullptr) shellLink->Release();
    CoUninitialize();
    if (!resolved) {
        std::fprintf(stderr, "\"%s\" is no shell link\n", Utf8(link).c_str());
        return 1;
    }
    Print(Utf8(target));
    if (GetFileAttributesW(target) == INVALID_FILE_ATTRIBUTES) {
        std::fprintf(stderr, "the target \"%s\" does not exist\n", Utf8(target).c_str());
        return 1;
    }
    return 0;
}

int Open(const wchar_t* path) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL));
    CoUninitialize();
    if (result <= 32) {
        std::fprintf(stderr, "the shell cannot open \"%s\" (%lld)\n", Utf8(path).c_str(),
                     static_cast<long long>(result));
        return 1;
    }
    return 0;
}

// The focus of another program's window, which only its own thread's state holds.
int Focus(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    if (window == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state)) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    Print(std::to_string(state.hwndFocus != nullptr ? GetDlgCtrlID(state.hwndFocus) : 0));
    return 0;
}

int Frame(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    PrintRect(window);
    return 0;
}

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Pixels back to dialog units, rounded as the dialog manager rounds the other way.
int Units(int pixels, int base, int per) {
    return MulDiv(pixels, per, base);
}

int Layout(const wchar_t* executable, const std::vector<int>& templates) {
    HMODULE module = LoadLibraryExW(executable, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        std::fprintf(stderr, "cannot load \"%s\" (error %lu)\n", Utf8(executable).c_str(), GetLastError());
        return 1;
    }
    for (const int id : templates) {
        HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(id), nullptr, &Quiet, 0);
        if (dialog == nullptr) {
            std::fprintf(stderr, "template %d cannot be laid out (error %lu)\n", id, GetLastError());
            return 1;
        }
        ShowWindow(dialog, SW_HIDE);
        RECT base{0, 0, 4, 8};
        MapDialogRect(dialog, &base);
        int index = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT area;
            GetWindowRect(child, &area);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
            const bool icon =
                ClassOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
            Print(std::to_string(id) + "\t" + std::to_string(index++) + "\t" +
                  std::to_string(Units(area.left, base.right, 4)) + "\t" +
                  std::to_string(Units(area.top, base.bottom, 8)) + "\t" +
                  std::to_string(Units(area.right - area.left, base.right, 4)) + "\t" +
                  std::to_string(Units(area.bottom - area.top, base.bottom, 8)) + "\t" +
                  (icon ? "icon" : "control"));
        }
        DestroyWindow(dialog);
    }
    return 0;
}

}  // namespace

int EndSession(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 120000, &answer) == 0) {
        std::fputs("the window gave no answer\n", stderr);
        return 1;
    }
    Print(answer != 0 ? "allowed" : "refused");
    return 0;
}

int HoldClipboard(double seconds) {
    if (!OpenClipboard(nullptr)) {
        std::fputs("the clipboard cannot be opened\n", stderr);
        return 1;
    }
    Print("held");
    Sleep(static_cast<DWORD>(seconds * 1000));
    CloseClipboard();
    return 0;
}

int Description(const wchar_t* caption, int controlId) {
    HWND control = ControlOf(caption, controlId);
    if (control == nullptr) return 1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    HRESULT result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                reinterpret_cast<void**>(&accessible));
    if (FAILED(result) || accessible == nullptr) {
        std::fprintf(stderr, "control %d has no accessible object (0x%08lx)\n", controlId,
                     static_cast<unsigned long>(result));
        return 1;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR description = nullptr;
    result = accessible->get_accDescription(self, &description);
    accessible->Release();
    if (result != S_OK || description == nullptr) {
        std::fprintf(stderr, "control %d has no accessible description (0x%08lx)\n", controlId,
                     static_cast<unsigned long>(result));
        return 1;
    }
    Print(Utf8(std::wstring(description, SysStringLen(description))));
    SysFreeString(description);
    return 0;
}

// The size of a bitmap or an icon's colour bitmap, as "width\theight".
std::string BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) return "?\t?";
    return std::to_string(info.bmWidth) + "\t" + std::to_string(info.bmHeight);
}

int Client(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    RECT client;
    GetClientRect(window, &client);
    Print(std::to_string(client.right) + "\t" + std::to_string(client.bottom));
    return 0;
}

int Density(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    const DPI_AWARENESS_CONTEXT context = GetWindowDpiAwarenessContext(window);
    const DPI_AWARENESS awareness = GetAwarenessFromDpiAwarenessContext(context);
    const char* name = awareness == DPI_AWARENESS_UNAWARE             ? "unaware"
                       : awareness == DPI_AWARENESS_SYSTEM_AWARE      ? "system"
                       : awareness == DPI_AWARENESS_PER_MONITOR_AWARE ? "per-monitor"
                                                                      : "invalid";
    const bool second = AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    Print(std::to_string(GetDpiForWindow(window)) + "\t" + name + (second ? "\tv2" : ""));
    return 0;
}

int Icons(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    bool any = false;
    for (const auto& [kind, which] :
         {std::pair{"small", WPARAM{ICON_SMALL}}, std::pair{"large", WPARAM{ICON_BIG}}}) {
        auto* icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
        if (icon == nullptr) continue;
        any = true;
        ICONINFO info{};
        if (!GetIconInfo(icon, &info)) {
            Print(std::string(kind) + "\t?\t?");
            continue;
        }
        Print(std::string(kind) + "\t" + BitmapSize(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask));
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    }
    if (!any) std::fprintf(stderr, "the window \"%s\" has no icon\n", Utf8(caption).c_str());
    return any ? 0 : 1;
}

int Pictures(const wchar_t* caption) {
    HWND window = FindByCaption(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window with the caption \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) != L"Static" || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) continue;
        auto* bitmap = reinterpret_cast<HBITMAP>(SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0));
        RECT area;
        GetWindowRect(child, &area);
        Print(std::to_string(GetDlgCtrlID(child)) + "\t" + std::to_string(area.left) + "\t" +
              std::to_string(area.top) + "\t" + std::to_string(area.right - area.left) + "\t" +
              std::to_string(area.bottom - area.top) + "\t" + BitmapSize(bitmap));
    }
    return 0;
}

int Manifest(const wchar_t* executable) {
    HMODULE module = LoadLibraryExW(executable, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = module != nullptr ? FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) : nullptr;
    const char* text =
        found != nullptr ? static_cast<const char*>(LockResource(LoadResource(module, found))) : nullptr;
    if (text == nullptr) {
        std::fprintf(stderr, "\"%s\" carries no manifest\n", Utf8(executable).c_str());
        return 1;
    }
    Print(std::string(text, SizeofResource(module, found)));
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"texts" && argc >= 3) return Texts(argv[2], argc > 3 ? std::wcstod(argv[3], nullptr) : 10);
    if (command == L"rect" && argc == 4) return Rect(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    if (command == L"tooltip" || command == L"tooltip-rect")
        return Tooltip(argc > 2 ? std::wcstod(argv[2], nullptr) : 10, command == L"tooltip-rect");
    if (command == L"gone" && argc >= 3) return Gone(argv[2], argc > 3 ? std::wcstod(argv[3], nullptr) : 10);
    if (command == L"active" && argc >= 3) return Active(argv[2], argc > 3 ? std::wcstod(argv[3], nullptr) : 10);
    if (command == L"endsession" && argc == 3) return EndSession(argv[2]);
    if (command == L"holdclipboard" && argc == 3) return HoldClipboard(std::wcstod(argv[2], nullptr));
    if (command == L"description" && argc == 4)
        return Description(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    if (command == L"shortcut" && argc == 3) return Shortcut(argv[2]);
    if (command == L"open" && argc == 3) return Open(argv[2]);
    if (command == L"focus" && argc == 3) return Focus(argv[2]);
    if (command == L"frame" && argc == 3) return Frame(argv[2]);
    if (command == L"client" && argc == 3) return Client(argv[2]);
    if (command == L"density" && argc == 3) return Density(argv[2]);
    if (command == L"icons" && argc == 3) return Icons(argv[2]);
    if (command == L"pictures" && argc == 3) return Pictures(argv[2]);
    if (command == L"manifest" && argc == 3) return Manifest(argv[2]);
    if (command == L"layout" && argc >= 4) {
        std::vector<int> templates;
        for (int i = 3; i < argc; ++i) templates.push_back(static_cast<int>(std::wcstol(argv[i], nullptr, 10)));
        return Layout(argv[2], templates);
    }
    std::fputs(
        "usage: window-probe texts CAPTION [SECONDS] | rect CAPTION ID | tooltip[-rect] [SECONDS] |\n"
        "       gone CAPTION [SECONDS] | active CAPTION [SECONDS] | shortcut LNK | open PATH | focus CAPTION | "
        "frame CAPTION |\n"
        "       endsession CAPTION | holdclipboard SECONDS | description CAPTION ID | client CAPTION |\n"
        "       density CAPTION |"
        "       icons CAPTION | pictures CAPTION | manifest EXE | layout EXE TEMPLATE...\n",
        stderr);
    return 1;
}
