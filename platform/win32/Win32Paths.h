#pragma once

// Paths as the system takes them, and the last step of a safe save, shared by the window's file access and the
// command-line calculator's output files.

#include "SystemApi.h"

#include <optional>
#include <string>

// A UTF-8 path in the system's UTF-16, with backslashes.
std::wstring SystemPath(const std::string& path);
// The full form of a path, relative parts resolved against the current folder; the path itself if it has none.
std::wstring FullPath(const std::wstring& path);
// The path in the form that lifts the classic length limit of 260 characters, with the prefix \\?\ (and
// UNC\ for a share).
std::wstring LongPath(const std::wstring& path);
bool IsFolder(DWORD attributes);
// The system's error number after our words, for the rare failure that we cannot name.
std::string WithDetail(const char* reason, DWORD error);

// Why a save left the old file as it was, from the system's error.
std::string NotReplaced(DWORD error);
// Puts a written and flushed temporary file in the place of `replaced`: an existing file (its attributes before
// the save in `target`, INVALID_FILE_ATTRIBUTES for none) is replaced as the system's safe save does, keeping the
// attributes the user gave it, its permissions and its creation time; a new one is the temporary file renamed. The
// temporary file is gone either way; why the old file stays, if it fails.
std::optional<std::string> PutInPlace(const std::wstring& replaced, const std::wstring& temporary, DWORD target);
