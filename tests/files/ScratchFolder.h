#pragma once

// A fresh folder of its own in the system's temporary folder, removed with what is in it; paths in and out in
// UTF-8, as the program keeps them.

#include <filesystem>
#include <string>
#include <vector>

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The UTF-8 path of `name` in the folder.
    std::string Utf8Path(const std::string& name) const;
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

  private:
    std::filesystem::path m_path;
};

std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);
// A file's bytes; "(unread)" when it cannot be read.
std::string Contents(const std::filesystem::path& path);
void Put(const std::filesystem::path& path, const std::string& bytes);
