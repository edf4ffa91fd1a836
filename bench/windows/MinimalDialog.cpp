// The baselines of the start-up benchmark: the least a Win32 dialog program does, one modal dialog from its
// resources, statically linked like Veltrum.exe. Built twice: with a dialog of Veltrum's size and font holding
// one text and one button, and with Veltrum's own main window template and resources, which is what the
// dialog manager alone takes to show that window.
#include <windows.h>

namespace {

INT_PTR CALLBACK Respond(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(BASELINE_TEMPLATE), nullptr, &Respond, 0));
}
