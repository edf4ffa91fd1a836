// The new file on POSIX: beside the end of the target's links, under the target's name and six letters that no
// other writer's file has (O_EXCL), with the target's permissions and owner; fsync before the rename and the
// folder's after it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "SaveReasons.h"
#include "TemporaryFile.h"

namespace {

// Symbolic links followed no further than the system follows them.
constexpr int kMaxLinks = 40;
// New names tried before the folder is taken to refuse new files for another reason.
constexpr int kNameTries = 100;

// The system's own words after ours, for a failure that we cannot name.
std::string WithDetail(const Phrase& reason, int error) {
    const Punctuation& mark = PunctuationOf(MessageLanguage());
    return Say(reason) + std::string(mark.open) + std::strerror(error) + std::string(mark.close);
}

// The folder of a path, with its slash: "./" for a name alone.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The file that writing to `path` changes: the path itself, or the file at the end of its links (which need
// not exist yet). Nothing where the links go round in circles.
std::optional<std::string> LinkTarget(std::string path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0) return path;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + next;
    }
    return std::nullopt;
}

// The folder as the user knows it: the full path, without its dots and its last slash.
std::string ShownFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::path shown = std::filesystem::absolute(folder, error).lexically_normal();
    if (!shown.has_filename() && shown != shown.root_path()) shown = shown.parent_path();
    return shown.string();
}

bool Writable(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string RandomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters(6, ' ');
    for (char& letter : letters) letter = kLetters[pick(source)];
    return letters;
}

// Syncs a folder to the disk: the rename in it.
void SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

TemporaryFile::~TemporaryFile() {
    Close();
    if (!m_inPlace && !m_temporary.empty()) unlink(m_temporary.c_str());
}

void TemporaryFile::Close() {
    if (m_handle >= 0) close(static_cast<int>(m_handle));
    m_handle = -1;
}

std::optional<std::string> TemporaryFile::Open(const std::string& path) {
    const std::optional<std::string> target = LinkTarget(path);
    if (!target) return WithDetail(kCannotCreate, ELOOP);
    const std::string folder = FolderOf(*target);
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return FolderMissing(ShownFolder(folder));
    const bool replaces = stat(target->c_str(), &status) == 0;
    if (replaces) {
        if (S_ISDIR(status.st_mode)) return Say(kIsAFolder);
        if (!S_ISREG(status.st_mode)) return Say(kNotAFile);
        if (!Writable(*target)) return Say(Writable(folder) ? kFileReadOnly : kFolderNotWritable);
    }
    // A replaced file's permissions are given below; until then the new file is the writer's alone. A new
    // file gets what the user's umask leaves of rw-rw-rw-, as any file the user makes.
    const mode_t created = replaces ? 0600 : 0666;
    for (int attempt = 0; attempt < kNameTries && m_handle < 0; ++attempt) {
        const std::string name = *target + "." + RandomLetters();
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
        if (descriptor >= 0) {
            m_handle = descriptor;
            m_temporary = name;
        } else if (errno != EEXIST) {
            const int error = errno;
            if (!Writable(folder)) return Say(kFolderNotWritable);
            return WithDetail(kCannotCreate, error);
        }
    }
    if (m_handle < 0) return WithDetail(kCannotCreate, EEXIST);
    m_target = *target;
    if (replaces) {
        if (fchown(static_cast<int>(m_handle), status.st_uid, status.st_gid) != 0) {
            // Only root may give a file to another user, and others a file only to a group of their own: the new
            // file then stays the writer's.
        }
        fchmod(static_cast<int>(m_handle), status.st_mode & 07777);
    }
    return std::nullopt;
}

bool TemporaryFile::Write(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t wrote = write(static_cast<int>(m_handle), bytes, count);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            m_error = static_cast<unsigned long>(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string TemporaryFile::WriteFailure() const {
    return m_error == 0 ? Say(kWriteFailed) : WithDetail(kWriteFailed, static_cast<int>(m_error));
}

std::optional<std::string> TemporaryFile::PutInPlace() {
    // The data on the disk before the name points at it, so that a crash leaves the old file or the new one.
    const int descriptor = static_cast<int>(m_handle);
    m_handle = -1;
    if (fsync(descriptor) != 0) {
        const int error = errno;
        close(descriptor);
        return WithDetail(kNotReplaced, error);
    }
    if (close(descriptor) != 0) return WithDetail(kNotReplaced, errno);
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return WithDetail(kNotReplaced, errno);
    m_inPlace = true;
    SyncFolder(FolderOf(m_target.string()));  // the rename itself; the file is in place either way
    return std::nullopt;
}
