#include "AtomicOutput.h"

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    AtomicOutput out(path);
    if (out.OpenError()) return path + ": 无法创建输出文件：" + *out.OpenError();
    out.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (const auto failure = out.Commit()) return path + ": 无法写入：" + *failure;
    return std::nullopt;
}
