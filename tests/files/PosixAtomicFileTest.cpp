// The atomic write on POSIX: a replaced file keeps its permissions and owner, links are written through, a new
// file takes the user's umask, and what cannot be saved is refused with the user's reason, leaving the old file
// and nothing beside it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "SaveReasons.h"
#include "ScratchFolder.h"

namespace {

// The user and group nobody, whom the permissions stop when the test runs as root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

bool IsLink(const std::filesystem::path& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

TEST(PosixAtomicFile, AReplacedFileKeepsItsModeThroughItsLinks) {
    for (const mode_t mode : std::initializer_list<mode_t>{0600, 0640, 0751}) {
        SCOPED_TRACE(mode);
        ScratchFolder folder;
        const std::filesystem::path target = folder.Path() / "kept.csv";
        Put(target, "old\n");
        chmod(target.c_str(), mode);
        std::filesystem::create_symlink("kept.csv", folder.Path() / "link.csv");
        std::filesystem::create_symlink("chain.csv", folder.Path() / "link-to-link.csv");
        std::filesystem::create_symlink("kept.csv", folder.Path() / "chain.csv");
        for (const std::string name : {"kept.csv", "link.csv", "link-to-link.csv"}) {
            ASSERT_EQ(WriteAtomically(folder.Utf8Path(name), "new through " + name), std::nullopt) << name;
            EXPECT_EQ(Contents(target), "new through " + name);
            EXPECT_EQ(ModeOf(target), mode) << name;
        }
        for (const char* link : {"link.csv", "link-to-link.csv", "chain.csv"})
            EXPECT_TRUE(IsLink(folder.Path() / link)) << link << " was replaced by a file";
        EXPECT_EQ(folder.Names().size(), 4u);
    }
}

TEST(PosixAtomicFile, ALinkThatLeadsNowhereYetMakesItsTarget) {
    ScratchFolder folder;
    std::filesystem::create_symlink("new.svg", folder.Path() / "dangling.svg");
    ASSERT_EQ(WriteAtomically(folder.Utf8Path("dangling.svg"), "<svg/>"), std::nullopt);
    EXPECT_TRUE(IsLink(folder.Path() / "dangling.svg"));
    EXPECT_EQ(Contents(folder.Path() / "new.svg"), "<svg/>");
}

TEST(PosixAtomicFile, ANewFileTakesTheUsersUmask) {
    for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {002, 0664}}) {
        SCOPED_TRACE(mask);
        ScratchFolder folder;
        const mode_t before = umask(mask);
        const auto failure = WriteAtomically(folder.Utf8Path("new.txt"), "new");
        umask(before);
        ASSERT_EQ(failure, std::nullopt);
        EXPECT_EQ(ModeOf(folder.Path() / "new.txt"), mode);
    }
}

TEST(PosixAtomicFile, AReplacedFileKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ScratchFolder folder;
    const std::filesystem::path target = folder.Path() / "kept.csv";
    Put(target, "old");
    ASSERT_EQ(chown(target.c_str(), kNobody, kNoGroup), 0);
    ASSERT_EQ(WriteAtomically(folder.Utf8Path("kept.csv"), "new"), std::nullopt);
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNoGroup);
}

// Where a save is tried: in this process, or in a child as nobody when the test runs as root, with the size
// of the files it writes limited.
struct Limits {
    bool asAnotherUser = false;
    std::optional<rlim_t> maxFileBytes;
};

// What WriteAtomically says, "(saved)" if it saves, as the limits let it.
std::string ReasonOfSave(const std::string& path, const std::string& bytes, Limits limits) {
    if (!limits.maxFileBytes && (!limits.asAnotherUser || geteuid() != 0)) {
        return WriteAtomically(path, bytes).value_or("(saved)");
    }
    int channel[2];
    if (pipe(channel) != 0) return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        bool ready = true;
        if (limits.asAnotherUser && geteuid() == 0) ready = setgid(kNoGroup) == 0 && setuid(kNobody) == 0;
        if (limits.maxFileBytes) {
            // A write past the limit then fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*limits.maxFileBytes, *limits.maxFileBytes};
            ready = ready && setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
        const std::string reason = ready ? WriteAtomically(path, bytes).value_or("(saved)") : "(no limits)";
        const ssize_t wrote = write(channel[1], reason.data(), reason.size());
        _exit(wrote == static_cast<ssize_t>(reason.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string reason;
    char block[256];
    for (ssize_t got; (got = read(channel[0], block, sizeof block)) > 0;)
        reason.append(block, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return reason;
}

TEST(PosixAtomicFile, WhatCannotBeSavedIsRefusedAndLeavesTheOldFile) {
    struct Case {
        const char* name;
        // Makes the case in the folder and names the file saved.
        std::function<std::string(const ScratchFolder&)> make;
        Limits limits;
        std::string reason;
    };
    const auto chmodded = [](const std::filesystem::path& path, mode_t mode) { chmod(path.c_str(), mode); };
    const Limits here{false, std::nullopt};
    const Limits asNobody{true, std::nullopt};
    const Limits filesOf1000Bytes{false, 1000};
    const std::vector<Case> cases{
        {"links in a circle",
         [](const ScratchFolder& folder) {
             std::filesystem::create_symlink("b.csv", folder.Path() / "a.csv");
             std::filesystem::create_symlink("a.csv", folder.Path() / "b.csv");
             return "a.csv";
         },
         here, "无法创建文件（Too many levels of symbolic links）"},
        // Replaced by a file, a pipe would be gone for its reader (and a device, as root, for every program).
        {"a named pipe",
         [](const ScratchFolder& folder) {
             mkfifo((folder.Path() / "pipe.csv").c_str(), 0644);
             return "pipe.csv";
         },
         here, std::string(kNotAFile.zh)},
        {"a read-only file",
         [&](const ScratchFolder& folder) {
             Put(folder.Path() / "read-only.csv", "old");
             chmodded(folder.Path() / "read-only.csv", 0444);
             chmodded(folder.Path(), 0777);
             return "read-only.csv";
         },
         asNobody, std::string(kFileReadOnly.zh)},
        {"a file in a read-only folder",
         [&](const ScratchFolder& folder) {
             Put(folder.Path() / "open.csv", "old");
             chmodded(folder.Path() / "open.csv", 0666);
             chmodded(folder.Path(), 0555);
             return "open.csv";
         },
         asNobody, std::string(kFolderNotWritable.zh)},
        {"a new file in a read-only folder",
         [&](const ScratchFolder& folder) {
             chmodded(folder.Path(), 0555);
             return "new.csv";
         },
         asNobody, std::string(kFolderNotWritable.zh)},
        {"a write that does not fit",
         [](const ScratchFolder& folder) {
             Put(folder.Path() / "big.csv", "old");
             return "big.csv";
         },
         filesOf1000Bytes, "写入失败，磁盘可能已满（File too large）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        Put(folder.Path() / "kept.txt", "old");
        const std::string name = c.make(folder);
        const std::vector<std::string> before = folder.Names();
        const std::filesystem::path target = folder.Path() / name;
        std::error_code none;  // links in a circle have no status
        const std::string old = std::filesystem::is_regular_file(target, none) ? Contents(target) : "";
        EXPECT_EQ(ReasonOfSave(folder.Utf8Path(name), std::string(5000, 'n'), c.limits), c.reason);
        EXPECT_EQ(folder.Names(), before);
        if (!old.empty()) {
            EXPECT_EQ(Contents(target), old);
        }
        if (c.reason == kNotAFile.zh) {
            EXPECT_EQ(std::filesystem::status(target).type(), std::filesystem::file_type::fifo);
        }
    }
}

}  // namespace
