#pragma once

// 导出布置图: the chamber drawing written as DXF, SVG or a PDF page that prints it at its scale, on every system.

#include <optional>
#include <string>

#include "DrawingModel.h"
#include "SheetTitleBlock.h"

// The drawing, and the title block whose 计算, 工程名称 and 构筑物名称 its PDF's information gives.
struct DrawingExportSource {
    DrawingModel model;
    SheetTitleBlock titleBlock;
};

// Asks for a file name and writes the drawing (which can be drawn) in the format it names. `designFileName` is
// the open design file's name, which the proposed name takes.
void ExportDrawing(const DrawingExportSource& source, const std::optional<std::string>& designFileName);
