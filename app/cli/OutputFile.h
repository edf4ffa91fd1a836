#pragma once

// One output file of the calculator, written through the system's atomic write (files/AtomicFile.h): a run
// that fails, or an error found half-way, leaves no file and the old one as it was. Its failures in the
// calculator's words: "PATH: 无法创建输出文件：why" when it cannot be made, "PATH: 无法写入：why" after.

#include <optional>
#include <ostream>
#include <string>

#include "AtomicFile.h"

class OutputFile {
  public:
    explicit OutputFile(std::string path);

    // Why the file cannot be made, or nothing.
    std::optional<std::string> OpenFailure() const;
    std::ostream& Stream() { return m_file.Stream(); }
    // Puts the written file in place; why not, if it fails.
    std::optional<std::string> Commit();

  private:
    std::string m_path;
    AtomicFile m_file;
};
