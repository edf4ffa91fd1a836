#pragma once

// A file written whole or not at all, as an editor saves it: the bytes go to a new file beside the target,
// which takes the target's place only once all of them are written and on the disk, so that a crash leaves
// the old file or the new one. A failure, or an AtomicFile that goes before its commit, removes the new file
// and leaves the old one as it was. A symbolic link is written through to the file it names; a replaced file
// keeps its permissions, and its owner where the system lets us (POSIX), or its attributes (Windows). Paths
// are UTF-8; the reasons are the user's (SaveReasons.h).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "FileOutputBuffer.h"
#include "TemporaryFile.h"

class AtomicFile {
  public:
    explicit AtomicFile(const std::string& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Why the new file could not be made ("没有写入该文件夹的权限"), or nothing.
    const std::optional<std::string>& OpenFailure() const { return m_openFailure; }
    // Where the bytes go; a bad stream that takes nothing when the file could not be made.
    std::ostream& Stream() { return m_stream; }
    // Puts the written file in the target's place; why not, if it fails (the open failure, if there was one).
    std::optional<std::string> Commit();

  private:
    TemporaryFile m_file;
    FileOutputBuffer m_buffer;
    std::ostream m_stream;
    std::optional<std::string> m_openFailure;
};

// The bytes written to `path` through an AtomicFile; why not, if it fails.
std::optional<std::string> WriteAtomically(const std::string& path, std::string_view bytes);
