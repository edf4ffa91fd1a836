#pragma once

// The calculation sheet of the design on screen: its document, with every field's text as the window shows
// it, today's date and the program's version, and the chamber drawing that stands in it as the sketch.

#include <string>

#include "DrawingModel.h"
#include "ScreenDesign.h"
#include "SheetDocument.h"
#include "SheetTitleBlock.h"

struct CalculationSheetContents {
    SheetDocument document;
    DrawingModel drawing;
};

// The name the sheet's HTML gives the drawing's image, for a reader that supplies the picture itself.
inline constexpr const char* kSheetDrawingName = "veltrum-drawing";

CalculationSheetContents MakeCalculationSheet(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                                              const std::string& date);

// The local date, YYYY-MM-DD.
std::string TodayText();

// The sheet as one HTML file that needs nothing beside it: the drawing inline as SVG.
std::string SelfContainedSheetHtml(const CalculationSheetContents& sheet);
