#include "SystemApi.h"

#include <shellapi.h>

#include <cstdio>
#include <memory>

#include "CanvasWindowClass.h"
#include "Dialog.h"
#include "DialogWindow.h"
#include "FileAccess.h"
#include "IconImages.h"
#include "MessageBox.h"
#include "PlatformText.h"
#include "StandardIds.h"
#include "SystemLibrary.h"
#include "Win32Text.h"
#include "WinApp.h"
#include "res/PlatformStrings.h"

// The C runtime's split of the command line into arguments, as it gives them to a wide main.
struct RuntimeStartupInfo {
    int newMode;
};
extern "C" int __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment, int expandWildcards,
                              RuntimeStartupInfo* startup);

namespace {

// Every modal loop of the thread, the dialog manager's and the message box's, offers its messages here first.
LRESULT CALLBACK FilterMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && DialogWindow::PreTranslate(*reinterpret_cast<MSG*>(lParam))) return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The program's path, from the system rather than from the command line.
std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The HTML document of the resources with this id, UTF-8; nothing when there is none.
std::optional<std::string> HtmlResource(int id) {
    const HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(23));  // RT_HTML
    if (found == nullptr) return std::nullopt;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    if (bytes == nullptr) return std::nullopt;
    return std::string(bytes, SizeofResource(module, found));
}

}  // namespace

bool CWinApp::PreparePlatform() {
    const std::wstring executable = ExecutablePath();
    std::wstring name = executable.substr(executable.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos) name.resize(dot);
    m_title = Utf8(name);
    m_arguments.clear();
    // The C runtime's own split of the command line, in UTF-16.
    int count = 0;
    wchar_t** arguments = nullptr;
    wchar_t** environment = nullptr;
    RuntimeStartupInfo startup{0};
    if (__wgetmainargs(&count, &arguments, &environment, 0, &startup) == 0 && arguments != nullptr) {
        for (int i = 1; i < count; ++i) m_arguments.push_back(Utf8(arguments[i]));
    }
    if (!RegisterCanvasWindowClass()) {
        std::fprintf(stderr, "%s: the drawing control cannot be registered\n", m_title.c_str());
        return false;
    }
    return true;
}

int CWinApp::Run(int, char**) {
    CWinApp* app = Instance();
    if (app == nullptr) {
        std::fputs("the program defines no application object\n", stderr);
        return 1;
    }
    if (!app->PreparePlatform()) return 1;
    HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, &FilterMessage, nullptr, GetCurrentThreadId());
    if (app->InitInstance()) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (DialogWindow::PreTranslate(message)) continue;
            TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    UnhookWindowsHookEx(filter);
    return app->ExitInstance();
}

Icon CWinApp::LoadIcon(int iconId) const {
    // Loaded at each window's density as the window asks (IconImages).
    if (FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), MAKEINTRESOURCEW(14)) == nullptr)
        return {};  // RT_GROUP_ICON
    const int size = StandardIconSize();
    return Icon(std::make_shared<IconImages>(iconId), size, size);
}

std::string CWinApp::LoadString(int stringId) const {
    return ResourceString(stringId);
}

int StandardIconSize() {
    return GetSystemMetrics(SM_CXICON);
}

void CWinApp::OnHelp() {
    // The help topic goes to the browser as a page in the user's temporary folder, named by the program and
    // written afresh each time: nothing outside the program chooses its name or its text.
    std::optional<std::string> topic = HtmlResource(kHelpTopicResource);
    if (!topic) return ShowMessageBox(PlatformString(IDS_HELP_FAILED));
    topic = CompleteHelpTopic(std::move(*topic));
    std::wstring folder(MAX_PATH + 1, L'\0');
    folder.resize(GetTempPathW(static_cast<DWORD>(folder.size()), folder.data()));
    const std::string page = Utf8(folder) + m_title + "-help.html";
    HWND owner = CDialog::Active() != nullptr && CDialog::Active()->Window() != nullptr
                     ? CDialog::Active()->Window()->Handle()
                     : nullptr;
    auto* const open = LibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (folder.empty() || open == nullptr || WriteFileAtomically(page, *topic) ||
        reinterpret_cast<INT_PTR>(open(owner, L"open", Wide(page).c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <=
            32) {
        ShowMessageBox(PlatformString(IDS_HELP_FAILED));
    }
}
