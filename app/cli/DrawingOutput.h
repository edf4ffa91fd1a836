#pragma once

// The chamber drawing of a calculated design as the bytes of a DXF or SVG file, by the path's extension.

#include <string>
#include <variant>

#include "ScreenDesign.h"

// Why a design cannot be drawn: its input makes no chamber.
struct CannotDraw {
    std::string reason;
};

std::variant<std::string, CannotDraw> RenderDrawingFile(const ScreenDesign& design, const std::string& path);
