// AtomicOutput on Windows, as the window saves: a new file beside the target under a name no other writer's can
// be, flushed to the disk, then put in the target's place by ReplaceFileW (an existing file keeps its
// attributes, permissions and creation time) or MoveFileExW (a new one). Paths in UTF-16, in the long form
// that lifts the classic limit of 260 characters.
#include "AtomicOutput.h"

#include "SystemApi.h"

#include <filesystem>

#include "Win32Paths.h"
#include "Win32Text.h"

AtomicOutput::AtomicOutput(std::string path) {
    const std::wstring file = SystemPath(path);
    const std::size_t slash = file.find_last_of(L'\\');
    const std::wstring folder = slash == std::wstring::npos ? L"." : file.substr(0, slash + 1);
    if (!IsFolder(GetFileAttributesW(folder.c_str()))) {
        m_openError = "文件夹“" + Utf8(folder) + "”不存在";
        return;
    }
    const DWORD target = GetFileAttributesW(file.c_str());
    if (IsFolder(target)) {
        m_openError = "这是一个文件夹，不是文件";
        return;
    }
    if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_READONLY) != 0) {
        m_openError = "该文件是只读的";
        return;
    }
    const std::wstring replaced = LongPath(file);
    const std::wstring temporary = replaced + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                                   std::to_wstring(GetTickCount64()) + L".tmp";
    const HANDLE handle =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        m_openError = error == ERROR_ACCESS_DENIED ? std::string("没有写入该文件夹的权限")
                                                   : WithDetail("无法创建文件", error);
        return;
    }
    CloseHandle(handle);
    m_target = Utf8(replaced);
    m_temporary = Utf8(temporary);
    m_stream.open(std::filesystem::path(temporary), std::ios::binary | std::ios::trunc);
    if (!m_stream) m_openError = "无法打开新建的临时文件";
}

AtomicOutput::~AtomicOutput() {
    if (m_committed || m_temporary.empty()) return;
    // An open file cannot be deleted on Windows.
    m_stream.close();
    DeleteFileW(Wide(m_temporary).c_str());
}

std::optional<std::string> AtomicOutput::Commit() {
    m_stream.flush();
    if (!m_stream) return std::string("写入失败，磁盘可能已满");
    m_stream.close();
    if (!m_stream) return std::string("写入失败，磁盘可能已满");
    // The data on the disk before the name points at it, so that a crash leaves the old file or the new one.
    const std::wstring temporary = Wide(m_temporary);
    const HANDLE handle =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool flushed = handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
    const DWORD flushError = GetLastError();
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    if (!flushed) return NotReplaced(flushError);
    const std::wstring replaced = Wide(m_target);
    // PutInPlace removes the temporary file when it fails.
    m_committed = true;
    return PutInPlace(replaced, temporary, GetFileAttributesW(replaced.c_str()));
}
