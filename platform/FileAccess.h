#pragma once

// Whole files read and written for a program's documents, with reasons a user can act on, in Chinese. A write
// is the system's one atomic write (files/AtomicFile.h): to a temporary file beside the target that is renamed
// over it only once everything is written, so a failure never leaves a half-written file and never touches the
// old one. Paths are UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct FileFailure {
    std::string reason;  // "没有读取权限"
};

// The file's bytes. A file larger than `maxBytes` is read no further than one byte past that, and its bytes
// come back as far as they were read, so the caller can tell that it is too large.
std::variant<std::string, FileFailure> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Writes the bytes through a temporary file and an atomic rename; why not, if it fails.
std::optional<FileFailure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The user's documents folder, or the home folder where there is none.
std::string DocumentsFolder();
// The name of a path without its folder: "设计一.veltrum".
std::string FileNameOf(const std::string& path);
// The folder that holds a path.
std::string FolderOf(const std::string& path);
