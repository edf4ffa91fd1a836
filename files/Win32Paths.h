#pragma once

// Paths as Windows takes them, for the atomic write and for the window's own file access.

#include <windows.h>

#include <string>

#include "Language.h"

// A UTF-8 path in the system's UTF-16, with backslashes.
std::wstring SystemPath(const std::string& path);
// The full form of a path, relative parts resolved against the current folder; the path itself if it has none.
std::wstring FullPath(const std::wstring& path);
// The path in the form that lifts the classic length limit of 260 characters, with the prefix \\?\ (and
// UNC\ for a share).
std::wstring LongPath(const std::wstring& path);
bool IsFolder(DWORD attributes);
// The system's error number after our words, for the rare failure that we cannot name.
std::string WithDetail(const Phrase& reason, DWORD error);
