#pragma once

// The platform's own texts, by their ids in its string table (res/PlatformStrings.h), UTF-8.

#include <string>

std::string PlatformString(int stringId);
