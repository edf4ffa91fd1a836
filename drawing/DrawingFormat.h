#pragma once

// The file formats a drawing is exported in, told by the file name's extension (any case).

#include <cstdint>
#include <span>
#include <string_view>

#include "FileExtension.h"

enum class DrawingFormat : std::uint8_t { Dxf, Svg, Pdf, Unknown };

DrawingFormat DrawingFormatOf(std::string_view path);

// The extensions of each format, the one that names it first.
std::span<const ExtensionOf<DrawingFormat>> DrawingExtensions();
