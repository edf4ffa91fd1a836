#include "Win32Text.h"

#include <vector>

#include "PlatformText.h"

std::string WindowTextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    const int got = GetWindowTextW(window, text.data(), length + 1);
    return Utf8(std::wstring_view(text.data(), static_cast<std::size_t>(got)));
}

std::string ResourceString(int stringId) {
    // With a buffer size of 0, the system gives a pointer to the string in the resources, which is not
    // terminated: its length comes back.
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(stringId), reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    return Utf8(std::wstring_view(text, static_cast<std::size_t>(length)));
}

std::string PlatformString(int stringId) {
    return ResourceString(stringId);
}
