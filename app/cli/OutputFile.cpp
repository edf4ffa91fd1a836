#include "OutputFile.h"

#include <utility>

OutputFile::OutputFile(std::string path) : m_path(std::move(path)), m_file(m_path) {}

std::optional<std::string> OutputFile::OpenFailure() const {
    if (const auto& failure = m_file.OpenFailure()) return m_path + ": 无法创建输出文件：" + *failure;
    return std::nullopt;
}

std::optional<std::string> OutputFile::Commit() {
    if (auto failure = OpenFailure()) return failure;
    if (const auto failure = m_file.Commit()) return m_path + ": 无法写入：" + *failure;
    return std::nullopt;
}
