#pragma once

// Why a save failed, in the words both systems give: a user can act on them. The system's own words for a
// failure that these do not name come after, in brackets (WithDetail in PosixTemporaryFile.cpp and
// Win32Paths.h).

#include <string>

#include "MessageLanguage.h"

inline constexpr Phrase kFolderNotWritable{"没有写入该文件夹的权限", "no permission to write in that folder"};
inline constexpr Phrase kIsAFolder{"这是一个文件夹，不是文件", "that is a folder, not a file"};
// A device, a pipe or a socket: what is written to it goes nowhere else, so it is never replaced by a file.
inline constexpr Phrase kNotAFile{"这不是一个普通文件", "that is not a regular file"};
inline constexpr Phrase kFileReadOnly{"该文件是只读的", "the file is read-only"};
inline constexpr Phrase kCannotCreate{"无法创建文件", "the file cannot be created"};
inline constexpr Phrase kWriteFailed{"写入失败，磁盘可能已满", "writing failed; the disk may be full"};
inline constexpr Phrase kNotReplaced{"无法完成写入，原文件保持不变",
                                     "the file could not be replaced and is as it was"};
inline constexpr Phrase kFileInUse{"该文件正被另一个程序使用，原文件保持不变",
                                   "another program is using the file, which is as it was"};

inline std::string FolderMissing(const std::string& folder) {
    if (MessageLanguage() == Language::English) return "the folder \"" + folder + "\" does not exist";
    return "文件夹“" + folder + "”不存在";
}
