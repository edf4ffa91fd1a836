#include "Win32Paths.h"

#include "Win32Text.h"

namespace {

// The attributes of a replaced file that a save keeps: the user's, not the system's nor a temporary mark.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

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

std::string WithDetail(const char* reason, DWORD error) {
    return std::string(reason) + "（系统错误 " + std::to_string(error) + "）";
}

std::string NotReplaced(DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
        error == ERROR_UNABLE_TO_REMOVE_REPLACED)
        return "该文件正被另一个程序使用，原文件保持不变";
    return WithDetail("无法完成写入，原文件保持不变", error);
}

std::optional<std::string> PutInPlace(const std::wstring& replaced, const std::wstring& temporary, DWORD target) {
    // The attributes the user gave the file (hidden, not indexed, ...) stay with it, even where the replace
    // below does not carry them.
    if (target != INVALID_FILE_ATTRIBUTES && (target & kKeptAttributes) != 0)
        SetFileAttributesW(temporary.c_str(), target & kKeptAttributes);
    const bool inPlace =
        target != INVALID_FILE_ATTRIBUTES
            ? ReplaceFileW(replaced.c_str(), temporary.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr) != 0
            : MoveFileExW(temporary.c_str(), replaced.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!inPlace) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return NotReplaced(error);
    }
    // The temporary mark of a file saved by an earlier version goes.
    if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_TEMPORARY) != 0)
        SetFileAttributesW(replaced.c_str(),
                           (target & kKeptAttributes) != 0 ? target & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
    return std::nullopt;
}
