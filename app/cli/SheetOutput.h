#pragma once

// The calculation sheet of a calculated design written to an HTML file (self-contained) or a plain text file,
// atomically; the format follows the extension.

#include <optional>
#include <string>

#include "ScreenDesign.h"
#include "SheetTitleBlock.h"

// Why not, as "PATH: why"; nothing on success.
std::optional<std::string> WriteSheetFile(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                                          const std::string& path);

// Whether the path names a format the calculator writes sheets in: .html, .htm or .txt.
bool IsSheetFileName(const std::string& path);
