#pragma once

// Why a file could not be read, in the words both systems give. A folder given for a file has the words of a
// save (kIsAFolder in SaveReasons.h).

#include "MessageLanguage.h"

inline constexpr Phrase kFileMissing{"文件不存在", "the file does not exist"};
inline constexpr Phrase kNoReadPermission{"没有读取该文件的权限", "no permission to read the file"};
inline constexpr Phrase kCannotOpen{"无法打开", "the file cannot be opened"};
inline constexpr Phrase kReadFailed{"读取失败", "reading failed"};
