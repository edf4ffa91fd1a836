#pragma once

// Texts between the platform's UTF-8 and the system's UTF-16: Wide and Utf8 from files/Win32Utf16.h, and the
// texts of windows and resources.

#include "SystemApi.h"

#include <string>

#include "Win32Utf16.h"

// A window's text, UTF-8.
std::string WindowTextOf(HWND window);
// A string of the executable's string table, UTF-8; empty when there is none.
std::string ResourceString(int stringId);
