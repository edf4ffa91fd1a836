#pragma once

// One laid-out page as a PDF content stream: paths stroked and filled with their colours, widths and dashes, and
// text shown glyph by glyph, each glyph moved to the model's own position by the TJ operator's adjustments. The
// graphics state is set only where it changes. Coordinates turn from the model's (top left, y down) into PDF's
// (bottom left, y up).

#include <string>

#include "PageModel.h"
#include "PdfFont.h"

struct PdfPageFonts {
    const PdfFont& body;
    const PdfFont& heading;
    const PdfFont& Of(PageFont font) const { return font == PageFont::Heading ? heading : body; }
};

std::string PageContent(const Page& page, double pageHeight, const PdfPageFonts& fonts);
