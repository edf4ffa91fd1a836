#pragma once

// The file formats the calculation sheet is saved in, told by the file name's extension (any case).

#include <cstdint>
#include <span>
#include <string_view>

#include "FileExtension.h"

enum class SheetFormat : std::uint8_t { Pdf, Docx, Odt, Html, Unknown };

SheetFormat SheetFormatOf(std::string_view path);

// The extensions of each format, the one that names it first.
std::span<const ExtensionOf<SheetFormat>> SheetExtensions();
