#pragma once

// The files one run of the calculator writes, made in memory first and written only once all of them are
// made, each atomically (OutputFile.h). A run that fails before the commit writes nothing.

#include <optional>
#include <string>
#include <vector>

class OutputFiles {
  public:
    void Add(std::string path, std::string bytes);
    // Writes them in the order added. Why not, as "PATH: why", naming the files already written when a later
    // one fails.
    std::optional<std::string> Commit() const;

  private:
    struct File {
        std::string path;
        std::string bytes;
    };
    std::vector<File> m_files;
};
