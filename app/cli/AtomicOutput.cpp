#include "AtomicOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

AtomicOutput::AtomicOutput(std::string path) : m_path(std::move(path)) {
    const std::size_t slash = m_path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int descriptor = mkstemp(buffer.data());
    if (descriptor < 0) {
        m_openError = std::strerror(errno);
        return;
    }
    // The permissions a new file gets, rather than the temporary file's owner-only ones.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, static_cast<mode_t>(0666) & ~mask);
    close(descriptor);
    m_temporary = buffer.data();
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_stream) m_openError = std::strerror(errno);
}

AtomicOutput::~AtomicOutput() {
    if (!m_committed && !m_temporary.empty()) std::remove(m_temporary.c_str());
}

std::optional<std::string> AtomicOutput::Commit() {
    m_stream.flush();
    if (!m_stream) return std::string("写入失败，磁盘可能已满");
    m_stream.close();
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0) return std::string(std::strerror(errno));
    m_committed = true;
    return std::nullopt;
}
