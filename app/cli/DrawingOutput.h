#pragma once

// The chamber drawing of a calculated design as the bytes of a DXF, SVG or PDF file (one page at the drawing's
// scale), by the path's extension.

#include <string>
#include <variant>

#include "ScreenDesign.h"
#include "SheetOutput.h"
#include "SheetTitleBlock.h"

// Why a design cannot be drawn: its input makes no chamber.
struct CannotDraw {
    std::string reason;
};

// The title block gives a PDF's information: its author and subject.
std::variant<std::string, CannotDraw, NoPdfFonts> RenderDrawingFile(const ScreenDesign& design,
                                                                    const SheetTitleBlock& titleBlock,
                                                                    const std::string& path);
