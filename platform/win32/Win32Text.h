#pragma once

// Texts between the platform's UTF-8 and the system's UTF-16.

#include "SystemApi.h"

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// A window's text, UTF-8.
std::string WindowTextOf(HWND window);
// A string of the executable's string table, UTF-8; empty when there is none.
std::string ResourceString(int stringId);
