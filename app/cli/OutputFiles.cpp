#include "OutputFiles.h"

#include "OutputFile.h"

void OutputFiles::Add(std::string path, std::string bytes) {
    m_files.push_back({std::move(path), std::move(bytes)});
}

std::optional<std::string> OutputFiles::Commit() const {
    std::string written;
    for (const File& file : m_files) {
        OutputFile out(file.path);
        out.Stream().write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        if (auto failure = out.Commit()) {
            if (!written.empty()) *failure += "（已写入 " + written + "）";
            return failure;
        }
        written += (written.empty() ? "" : "、") + file.path;
    }
    return std::nullopt;
}
