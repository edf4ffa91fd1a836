// The atomic write as Windows sees it: the saved file is a normal file, not one marked temporary; a replaced
// file keeps its attributes; a read-only file is refused; a path near the classic 260-character limit saves;
// nothing is left beside the file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "AtomicFile.h"
#include "SaveReasons.h"
#include "ScratchFolder.h"

namespace {

DWORD AttributesOf(const std::filesystem::path& path) {
    return GetFileAttributesW(path.c_str());
}

TEST(WindowsAtomicFile, WritesANormalFileAndKeepsAReplacedFilesAttributes) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / PathOf("设计.veltrum");
    ASSERT_EQ(WriteAtomically(Utf8Of(file), "first"), std::nullopt);
    EXPECT_EQ(Contents(file), "first");
    EXPECT_EQ(AttributesOf(file) & FILE_ATTRIBUTE_TEMPORARY, 0u) << "marked temporary";

    // The user hid the file; a save replaces its contents, not what the user made of it.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_NE(AttributesOf(file) & FILE_ATTRIBUTE_HIDDEN, 0u) << "this file system keeps no attributes";
    ASSERT_EQ(WriteAtomically(Utf8Of(file), "second"), std::nullopt);
    EXPECT_EQ(Contents(file), "second");
    const DWORD attributes = AttributesOf(file);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u) << "the replaced file's attribute is lost";
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_TEMPORARY, 0u) << "marked temporary";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"设计.veltrum"});
}

TEST(WindowsAtomicFile, RefusesAReadOnlyFile) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "read-only.dxf";
    Put(file, "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(WriteAtomically(Utf8Of(file), "new"), std::string(kFileReadOnly.zh));
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"read-only.dxf"});
}

TEST(WindowsAtomicFile, SavesAPathNearTheClassicLengthLimit) {
    ScratchFolder folder;
    // 259 characters in all: the longest a classic path may be, leaving no room for a temporary suffix.
    const std::wstring prefix = folder.Path().native() + L"\\";
    const std::filesystem::path file = prefix + std::wstring(MAX_PATH - 1 - prefix.size() - 4, L'a') + L".dxf";
    ASSERT_EQ(file.native().size(), static_cast<std::size_t>(MAX_PATH - 1));
    for (const char* bytes : {"new", "replaced"}) {
        const auto failure = WriteAtomically(Utf8Of(file), bytes);
        EXPECT_EQ(failure, std::nullopt) << *failure;
        EXPECT_EQ(Contents(file), bytes);
    }
    EXPECT_EQ(folder.Names().size(), 1u);
}

}  // namespace
