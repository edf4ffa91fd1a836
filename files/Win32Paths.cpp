#include "Win32Paths.h"

#include "MessageLanguage.h"
#include "Win32Utf16.h"

std::wstring SystemPath(const std::string& path) {
    std::wstring wide = Wide(path);
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return wide;
}

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0) return path;
    full.resize(length);
    return full;
}

std::wstring LongPath(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    if (full.rfind(L"\\\\?\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string WithDetail(const Phrase& reason, DWORD error) {
    if (MessageLanguage() == Language::English)
        return Say(reason) + " (system error " + std::to_string(error) + ")";
    return Say(reason) + "（系统错误 " + std::to_string(error) + "）";
}
