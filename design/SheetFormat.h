#pragma once

// The file formats the calculation sheet is saved in, told by the file name's extension (any case).

#include <cstdint>
#include <string_view>

enum class SheetFormat : std::uint8_t { Pdf, Docx, Odt, Html, Unknown };

SheetFormat SheetFormatOf(std::string_view path);
