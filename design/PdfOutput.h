#pragma once

// The calculation sheet and the chamber drawing as PDF, laid out and written by Veltrum itself, the same bytes
// on every system for the same fonts and date: set in the system's Song and Hei fonts, or in the font files
// that VELTRUM_BODY_FONT and VELTRUM_HEADING_FONT name (VELTRUM_BODY_FACE and VELTRUM_HEADING_FACE the face
// in a .ttc collection, 0 when unset), dated SOURCE_DATE_EPOCH when that is set.

#include <string>
#include <variant>

#include "DocumentFonts.h"
#include "DrawingModel.h"
#include "PageModel.h"
#include "SheetContents.h"
#include "SheetTitleBlock.h"

// The fonts to set the PDFs in; why none can be used, for the user, when not.
std::variant<DocumentFonts, std::string> LoadPdfFonts();

PageDocument SheetPageDocument(const CalculationSheetContents& sheet, const SheetTitleBlock& titleBlock,
                               const DocumentFonts& fonts);
std::string SheetPdf(const CalculationSheetContents& sheet, const SheetTitleBlock& titleBlock,
                     const DocumentFonts& fonts);

// One page that prints the drawing at its scale.
std::string DrawingPdf(const DrawingModel& drawing, const SheetTitleBlock& titleBlock, const DocumentFonts& fonts);
