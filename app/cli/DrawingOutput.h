#pragma once

// The chamber drawing of a calculated design written to a DXF or SVG file, atomically.

#include <optional>
#include <string>

#include "ScreenDesign.h"

struct DrawingOutputFailure {
    bool cannotDraw;      // the design cannot be drawn (bad input), rather than the file not written
    std::string message;  // "PATH: why"
};

std::optional<DrawingOutputFailure> WriteDrawingFile(const ScreenDesign& design, const std::string& path);
