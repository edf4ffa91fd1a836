// The new file on Windows, as the system's safe save makes it: beside the target under a name no other writer's
// can be, flushed to the disk, then put in the target's place by ReplaceFileW (an existing file keeps its
// attributes, permissions and creation time) or MoveFileExW (a new one). Paths in UTF-16, in the long form that
// lifts the classic limit of 260 characters.
#include <windows.h>

#include <algorithm>

#include "SaveReasons.h"
#include "TemporaryFile.h"
#include "Win32Paths.h"
#include "Win32Utf16.h"

namespace {

// The attributes of a replaced file that a save keeps: the user's, not the system's nor a temporary mark.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// The most one WriteFile call is given.
constexpr std::size_t kMaxWrite = 1 << 20;

HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Why a save left the old file as it was, from the system's error.
std::string NotReplaced(DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
        error == ERROR_UNABLE_TO_REMOVE_REPLACED)
        return Say(kFileInUse);
    return WithDetail(kNotReplaced, error);
}

}  // namespace

TemporaryFile::~TemporaryFile() {
    // An open file cannot be deleted on Windows.
    Close();
    if (!m_inPlace && !m_temporary.empty()) DeleteFileW(m_temporary.c_str());
}

void TemporaryFile::Close() {
    if (HandleOf(m_handle) != INVALID_HANDLE_VALUE) CloseHandle(HandleOf(m_handle));
    m_handle = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

std::optional<std::string> TemporaryFile::Open(const std::string& path) {
    const std::wstring file = SystemPath(path);
    const std::size_t slash = file.find_last_of(L'\\');
    if (slash != std::wstring::npos && !IsFolder(GetFileAttributesW(file.substr(0, slash + 1).c_str())))
        return FolderMissing(Utf8(file.substr(0, slash)));
    const DWORD target = GetFileAttributesW(file.c_str());
    if (IsFolder(target)) return Say(kIsAFolder);
    if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_READONLY) != 0) return Say(kFileReadOnly);
    // Through the long form of the path, so that a target near the classic length limit does not fail for the
    // temporary name's suffix. A normal file: attributes given here would stay with the saved file.
    const std::wstring replaced = LongPath(file);
    const std::wstring temporary = replaced + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                                   std::to_wstring(GetTickCount64()) + L".tmp";
    const HANDLE handle =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) return Say(kFolderNotWritable);
        return WithDetail(kCannotCreate, error);
    }
    m_handle = reinterpret_cast<std::intptr_t>(handle);
    m_target = replaced;
    m_temporary = temporary;
    return std::nullopt;
}

bool TemporaryFile::Write(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD wrote = 0;
        const DWORD want = static_cast<DWORD>(std::min(count, kMaxWrite));
        if (!WriteFile(HandleOf(m_handle), bytes, want, &wrote, nullptr) || wrote == 0) {
            m_error = GetLastError();
            return false;
        }
        bytes += wrote;
        count -= wrote;
    }
    return true;
}

std::string TemporaryFile::WriteFailure() const {
    return m_error == 0 ? Say(kWriteFailed) : WithDetail(kWriteFailed, m_error);
}

std::optional<std::string> TemporaryFile::PutInPlace() {
    // The data on the disk before the name points at it, so that a crash leaves the old file or the new one.
    const bool flushed = FlushFileBuffers(HandleOf(m_handle)) != 0;
    const DWORD flushError = GetLastError();
    Close();
    if (!flushed) return NotReplaced(flushError);
    const std::wstring& replaced = m_target.native();
    const std::wstring& temporary = m_temporary.native();
    const DWORD target = GetFileAttributesW(replaced.c_str());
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
    if (!inPlace) return NotReplaced(GetLastError());
    m_inPlace = true;
    // The temporary mark of a file saved by an earlier version goes.
    if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_TEMPORARY) != 0)
        SetFileAttributesW(replaced.c_str(),
                           (target & kKeptAttributes) != 0 ? target & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
    return std::nullopt;
}
