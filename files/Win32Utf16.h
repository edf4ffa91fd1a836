#pragma once

// Texts between UTF-8, which the program keeps, and the system's UTF-16, which Windows takes: for paths here,
// and for every other text of the Win32 backend (platform/win32/Win32Text.h).

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
