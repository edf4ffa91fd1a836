#pragma once

// 导出布置图: the chamber drawing written as DXF, SVG or, where the platform lays out pages, a PDF page that
// prints it at its scale.

#include <optional>
#include <string>

#include "DrawingModel.h"

// Asks for a file name and writes the drawing (which can be drawn) in the format it names. `designFileName` is
// the open design file's name, which the proposed name takes.
void ExportDrawing(const DrawingModel& model, const std::optional<std::string>& designFileName);
