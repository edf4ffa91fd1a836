// The atomic write as both systems give it: the bytes arrive whole, however they are streamed; a failure says
// why in the user's words, leaves the old file as it was and nothing beside it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "SaveReasons.h"
#include "ScratchFolder.h"

namespace {

const std::string kName = "设计.veltrum";

TEST(AtomicFile, WritesANewFileThenReplacesIt) {
    ScratchFolder folder;
    for (const char* bytes : {"first", "second, longer than the first", ""}) {
        EXPECT_EQ(WriteAtomically(folder.Utf8Path(kName), bytes), std::nullopt);
        EXPECT_EQ(Contents(folder.Path() / PathOf(kName)), bytes);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{kName});
    }
}

TEST(AtomicFile, StreamsPiecesOfAnySizeWhole) {
    // Pieces smaller than the stream's block of 64 KiB, across its ends, and larger than the most that one
    // system call is given (1 MiB on Windows).
    const std::vector<std::size_t> pieces{1, 7, 65535, 2, 65536, 65537, 3 << 20, 1, 100000};
    ScratchFolder folder;
    std::string expected;
    AtomicFile file(folder.Utf8Path("big.csv"));
    ASSERT_EQ(file.OpenFailure(), std::nullopt);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string piece(pieces[i], static_cast<char>('a' + i));
        file.Stream() << piece;
        expected += piece;
    }
    file.Stream() << 'z';
    expected += 'z';
    ASSERT_EQ(file.Commit(), std::nullopt);
    EXPECT_TRUE(Contents(folder.Path() / "big.csv") == expected) << "the file's bytes differ from those streamed";
}

TEST(AtomicFile, AFileDroppedBeforeItsCommitLeavesTheOldOne) {
    ScratchFolder folder;
    Put(folder.Path() / PathOf(kName), "old");
    {
        AtomicFile file(folder.Utf8Path(kName));
        ASSERT_EQ(file.OpenFailure(), std::nullopt);
        file.Stream() << std::string(200000, 'n');
        // The new file is beside the target, under its name and more, so that the rename stays on one disk.
        const std::vector<std::string> names = folder.Names();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[1].rfind(kName + ".", 0), 0u) << names[1];
        EXPECT_EQ(Contents(folder.Path() / PathOf(kName)), "old");
    }
    EXPECT_EQ(Contents(folder.Path() / PathOf(kName)), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{kName});
}

TEST(AtomicFile, AFailureSaysWhyAndLeavesTheOldFileAndNothingBeside) {
    struct Case {
        const char* name;
        // Makes the case in the folder; the path saved and the reason expected.
        std::function<std::pair<std::string, std::string>(const ScratchFolder&)> make;
    };
    const std::vector<Case> cases{
        {"the file's folder is gone",
         [](const ScratchFolder& folder) {
             return std::pair{folder.Utf8Path("gone/" + kName), FolderMissing(Utf8Of(folder.Path() / "gone"))};
         }},
        {"a folder in the file's place",
         [](const ScratchFolder& folder) {
             std::filesystem::create_directory(folder.Path() / PathOf(kName));
             return std::pair{folder.Utf8Path(kName), std::string(kIsAFolder.zh)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        Put(folder.Path() / "kept.txt", "old");
        const auto [path, reason] = c.make(folder);
        const std::vector<std::string> before = folder.Names();
        AtomicFile file(path);
        EXPECT_EQ(file.OpenFailure(), reason);
        file.Stream() << "new";
        EXPECT_FALSE(file.Stream()) << "a file that was not made takes bytes";
        EXPECT_EQ(file.Commit(), reason);
        EXPECT_EQ(WriteAtomically(path, "new"), reason);
        EXPECT_EQ(folder.Names(), before);
        EXPECT_EQ(Contents(folder.Path() / "kept.txt"), "old");
    }
}

}  // namespace
