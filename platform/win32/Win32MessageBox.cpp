#include "MessageBox.h"

#include "SystemApi.h"

#include "PlatformText.h"
#include "Win32Text.h"
#include "WinApp.h"
#include "res/PlatformStrings.h"

namespace {

std::wstring Title() {
    const CWinApp* app = CWinApp::Instance();
    return Wide(app != nullptr ? app->Title() : std::string());
}

// The box's buttons speak of saving: the system's Yes, No and Cancel renamed as the box opens.
HHOOK g_renameHook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        auto* box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDYES, Wide(PlatformString(IDS_BUTTON_SAVE)).c_str());
        SetDlgItemTextW(box, IDNO, Wide(PlatformString(IDS_BUTTON_DONT_SAVE)).c_str());
        SetDlgItemTextW(box, IDCANCEL, Wide(PlatformString(IDS_BUTTON_CANCEL)).c_str());
        UnhookWindowsHookEx(g_renameHook);
        g_renameHook = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(std::string_view text) {
    MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Title().c_str(), MB_OK | MB_ICONEXCLAMATION);
}

SaveChoice AskToSaveChanges(std::string_view question) {
    g_renameHook = SetWindowsHookExW(WH_CBT, &RenameButtons, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(GetActiveWindow(), Wide(question).c_str(), Title().c_str(),
                                   MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (g_renameHook != nullptr) {
        UnhookWindowsHookEx(g_renameHook);
        g_renameHook = nullptr;
    }
    if (answer == IDYES) return SaveChoice::Save;
    if (answer == IDNO) return SaveChoice::Discard;
    return SaveChoice::Cancel;
}
