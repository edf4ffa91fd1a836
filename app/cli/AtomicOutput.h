#pragma once

// An output file written through a temporary file beside it, renamed over it only when everything is
// written: a failure, or an error found half-way, leaves no file and the old one as it was. As an editor
// saves: a symbolic link is written through to the file it names, a file that is replaced keeps its
// permissions (and its owner, where the system lets us), and the data is on the disk before the rename, the
// rename before the commit returns.

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

class AtomicOutput {
  public:
    explicit AtomicOutput(std::string path);
    ~AtomicOutput();  // removes the temporary file unless committed
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    // Why the temporary file could not be made, or nothing.
    const std::optional<std::string>& OpenError() const { return m_openError; }
    std::ostream& Stream() { return m_stream; }
    // Renames the written file into place; why not, if it fails.
    std::optional<std::string> Commit();

  private:
    std::string m_target;  // the file that is replaced: the path, or the file its links lead to
    std::string m_temporary;
    std::ofstream m_stream;
    std::optional<std::string> m_openError;
    bool m_committed = false;
};

// The bytes written to `path` through an AtomicOutput; why not, as "PATH: why", if it fails.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);
