#pragma once

// Why a save failed, in the words both systems give: a user can act on them. The system's own words for a
// failure that these do not name come after, in brackets (WithDetail in PosixTemporaryFile.cpp and
// Win32Paths.h).

#include <string>

inline constexpr const char* kFolderNotWritable = "没有写入该文件夹的权限";
inline constexpr const char* kIsAFolder = "这是一个文件夹，不是文件";
// A device, a pipe or a socket: what is written to it goes nowhere else, so it is never replaced by a file.
inline constexpr const char* kNotAFile = "这不是一个普通文件";
inline constexpr const char* kFileReadOnly = "该文件是只读的";
inline constexpr const char* kCannotCreate = "无法创建文件";
inline constexpr const char* kWriteFailed = "写入失败，磁盘可能已满";
inline constexpr const char* kNotReplaced = "无法完成写入，原文件保持不变";
inline constexpr const char* kFileInUse = "该文件正被另一个程序使用，原文件保持不变";

inline std::string FolderMissing(const std::string& folder) {
    return "文件夹“" + folder + "”不存在";
}
