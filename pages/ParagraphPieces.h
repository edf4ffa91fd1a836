#pragma once

// A paragraph as its lines, broken at the text's width and aligned in it.

#include <vector>

#include "FlowDocument.h"
#include "PageFonts.h"
#include "PagePiece.h"

std::vector<PagePiece> ParagraphPieces(const FlowParagraph& paragraph, const PageFonts& fonts, double left,
                                       double width);
