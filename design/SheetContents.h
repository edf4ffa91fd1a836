#pragma once

// The calculation sheet of the design on screen: its document, with every field's text as the window shows
// it, today's date and the program's version, and the chamber drawing that stands in it as the sketch.

#include <cstdint>
#include <string>

#include "DrawingModel.h"
#include "ScreenDesign.h"
#include "SheetDocument.h"
#include "SheetTitleBlock.h"

struct CalculationSheetContents {
    SheetDocument document;
    DrawingModel drawing;
    SheetTitleBlock titleBlock;
};

// The name the sheet's HTML gives the drawing's image, for a reader that supplies the picture itself.
inline constexpr const char* kSheetDrawingName = "veltrum-drawing";

CalculationSheetContents MakeCalculationSheet(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                                              const std::string& date);

// The sheet's date, YYYY-MM-DD: the local date, or the UTC date of SOURCE_DATE_EPOCH when that is set, so that
// a reproducible run prints the date its files carry.
std::string TodayText();

// The sheet as a Word document with the drawing as EMF, and as an OpenDocument text with the drawing as SVG;
// `time` is the documents' time, seconds since 1970 UTC (DocumentTime()).
std::string SheetDocx(const CalculationSheetContents& sheet, std::int64_t time);
std::string SheetOdt(const CalculationSheetContents& sheet, std::int64_t time);

// The sheet as one HTML file that needs nothing beside it: the drawing inline as SVG.
std::string SelfContainedSheetHtml(const CalculationSheetContents& sheet);
