#pragma once

// The new file beside the target that an AtomicFile writes: made, written, flushed to the disk and put in the
// target's place by the system's own calls (PosixTemporaryFile.cpp: open, write, fsync, rename;
// Win32TemporaryFile.cpp: CreateFileW, WriteFile, FlushFileBuffers, ReplaceFileW or MoveFileExW). Gone unless it
// was put in place.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Makes the new file for the UTF-8 `path`; why not, if the target cannot be saved or the file not made.
    std::optional<std::string> Open(const std::string& path);
    // Writes all of the bytes, or returns false and keeps the system's error for WriteFailure.
    bool Write(const char* bytes, std::size_t count);
    // Why the bytes did not all arrive.
    std::string WriteFailure() const;
    // Flushes the file to the disk and puts it in the target's place; why not, and the target as it was.
    std::optional<std::string> PutInPlace();

  private:
    void Close();

    // The file that is replaced (the end of its links, on POSIX) and the new file, as the system names them.
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    // The new file's descriptor or handle; -1, which is also Windows' INVALID_HANDLE_VALUE, when closed.
    std::intptr_t m_handle = -1;
    unsigned long m_error = 0;  // errno or GetLastError() of the failed write
    bool m_inPlace = false;
};
