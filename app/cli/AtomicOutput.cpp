#include "AtomicOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Symbolic links followed no further than the system follows them.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that writing to `path` changes: the path itself, or the file at the end of its links (which need
// not exist yet). Nothing where the links go round in circles.
std::optional<std::string> LinkTarget(std::string path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return path;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + next;
    }
    return std::nullopt;
}

// Syncs a file or folder to the disk by its path.
bool SyncPath(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), O_RDONLY | flags);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

AtomicOutput::AtomicOutput(std::string path) {
    const std::optional<std::string> target = LinkTarget(path);
    if (!target) {
        m_openError = std::strerror(ELOOP);
        return;
    }
    m_target = *target;
    const std::size_t slash = m_target.rfind('/');
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    std::string pattern = FolderOf(m_target) + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int descriptor = mkstemp(buffer.data());
    if (descriptor < 0) {
        m_openError = std::strerror(errno);
        return;
    }
    // The replaced file's permissions and owner, or the permissions a new file gets, rather than the temporary
    // file's owner-only ones.
    struct stat replaced {};
    if (stat(m_target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
        if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
            // Only the owner's group or root may give a file away: the new file stays the writer's.
        }
        fchmod(descriptor, replaced.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(descriptor, static_cast<mode_t>(0666) & ~mask);
    }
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
    if (!m_stream) return std::string("写入失败，磁盘可能已满");
    // The data on the disk before the name points at it, so that a crash leaves the old file or the new one.
    if (!SyncPath(m_temporary, 0)) return std::string("无法写入磁盘：") + std::strerror(errno);
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) return std::string(std::strerror(errno));
    m_committed = true;
    const std::string folder = FolderOf(m_target);
    SyncPath(folder.empty() ? "." : folder, O_DIRECTORY);  // the rename itself; the file is in place either way
    return std::nullopt;
}
