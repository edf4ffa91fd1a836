// The Windows program's saves as the system sees them: the saved file is a normal file, not one marked
// temporary; a replaced file keeps its attributes; a path near the classic 260-character limit saves; nothing
// is left beside the file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FileAccess.h"
#include "Win32Text.h"

namespace {

// A fresh folder of its own in the temporary folder, removed with what is in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        m_path = std::wstring(base) + L"veltrum-files-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~ScratchFolder() {
        for (const std::wstring& name : Names()) {
            const std::wstring file = m_path + L"\\" + name;
            SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW((L"\\\\?\\" + file).c_str());
        }
        RemoveDirectoryW(m_path.c_str());
    }
    const std::wstring& Path() const { return m_path; }
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((L"\\\\?\\" + m_path + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

  private:
    std::wstring m_path;
};

std::string Contents(const std::wstring& path) {
    const auto read = ReadWholeFile(Utf8(path), 1 << 20);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "(unread)";
}

TEST(WindowsSave, WritesANormalFileAndKeepsAReplacedFilesAttributes) {
    ScratchFolder folder;
    const std::wstring file = folder.Path() + L"\\设计.veltrum";
    ASSERT_EQ(WriteFileAtomically(Utf8(file), "first"), std::nullopt);
    EXPECT_EQ(Contents(file), "first");
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_TEMPORARY, 0u) << "marked temporary";

    // The user hid the file; a save replaces its contents, not what the user made of it.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_NE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u)
        << "this file system keeps no attributes";
    ASSERT_EQ(WriteFileAtomically(Utf8(file), "second"), std::nullopt);
    EXPECT_EQ(Contents(file), "second");
    const DWORD attributes = GetFileAttributesW(file.c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u) << "the replaced file's attribute is lost";
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_TEMPORARY, 0u) << "marked temporary";
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"设计.veltrum"});
}

TEST(WindowsSave, SavesAPathNearTheClassicLengthLimit) {
    ScratchFolder folder;
    // 259 characters in all: the longest a classic path may be, leaving no room for a temporary suffix.
    const std::wstring prefix = folder.Path() + L"\\";
    const std::wstring file = prefix + std::wstring(MAX_PATH - 1 - prefix.size() - 4, L'a') + L".dxf";
    ASSERT_EQ(file.size(), static_cast<std::size_t>(MAX_PATH - 1));
    for (const char* bytes : {"new", "replaced"}) {
        const auto failure = WriteFileAtomically(Utf8(file), bytes);
        EXPECT_EQ(failure, std::nullopt) << failure->reason;
        EXPECT_EQ(Contents(file), bytes);
    }
    EXPECT_EQ(folder.Names().size(), 1u);
}

}  // namespace
