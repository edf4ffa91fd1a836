#pragma once

// The file formats a drawing is exported in, told by the file name's extension (any case).

#include <cstdint>
#include <string_view>

enum class DrawingFormat : std::uint8_t { Dxf, Svg, Pdf, Unknown };

DrawingFormat DrawingFormatOf(std::string_view path);
