#include "FileAccess.h"

#include "SystemApi.h"

#include <shlobj.h>

#include "ReadReasons.h"
#include "SaveReasons.h"
#include "SystemLibrary.h"
#include "Win32Paths.h"
#include "Win32Text.h"

namespace {

class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

  private:
    HANDLE m_handle;
};

}  // namespace

std::variant<std::string, FileFailure> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    const std::wstring file = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileFailure{Say(kFileMissing)};
        if (error == ERROR_ACCESS_DENIED) return FileFailure{Say(kNoReadPermission)};
        return FileFailure{WithDetail(kCannotOpen, error)};
    }
    if (IsFolder(attributes)) return FileFailure{Say(kIsAFolder)};
    FileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) return FileFailure{Say(kNoReadPermission)};
        if (error == ERROR_SHARING_VIOLATION) return FileFailure{"该文件正被另一个程序使用"};
        return FileFailure{WithDetail(kCannotOpen, error)};
    }
    // One byte past the limit tells the caller that the file is too large.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD read = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1 << 20));
        if (!ReadFile(handle.Get(), bytes.data() + got, want, &read, nullptr))
            return FileFailure{WithDetail(kReadFailed, GetLastError())};
        if (read == 0) break;
        got += read;
    }
    bytes.resize(got);
    return bytes;
}

std::string DocumentsFolder() {
    // FOLDERID_Documents, as the shell documents it.
    static const GUID documents{0xFDD39AD0, 0x238F, 0x46AF, {0xAD, 0xB4, 0x6C, 0x85, 0x48, 0x03, 0x69, 0xC7}};
    static auto* const knownFolder =
        LibraryFunction<decltype(SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
    static auto* const release = LibraryFunction<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
    std::string result;
    wchar_t* folder = nullptr;
    if (knownFolder != nullptr && release != nullptr && SUCCEEDED(knownFolder(documents, 0, nullptr, &folder))) {
        if (folder != nullptr) result = Utf8(folder);
        release(folder);
    }
    if (result.empty() || !IsFolder(GetFileAttributesW(Wide(result).c_str()))) {
        wchar_t profile[MAX_PATH];
        const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH);
        result = length > 0 && length < MAX_PATH ? Utf8(profile) : std::string("C:\\");
    }
    return result;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const std::wstring full = FullPath(SystemPath(path));
    const std::size_t slash = full.find_last_of(L'\\');
    return Utf8(slash == std::wstring::npos ? full : full.substr(0, slash));
}
