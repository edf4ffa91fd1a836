#pragma once

// Laid-out pages as a PDF 1.7 file, written by Veltrum itself so that every system writes the same bytes: each
// font embedded as a subset (a Type 0 font over a CIDFontType2 with Identity-H, its widths and a ToUnicode map,
// so that text can be selected, searched and copied), every character placed at the page model's own advance,
// content streams compressed, the document information, and a cross-reference table. Numbers are written by
// one fixed rule, independent of the locale; the output depends on nothing but the pages, the fonts' files and
// the creation time.

#include <cstdint>
#include <string>

#include "PageModel.h"
#include "TrueTypeFont.h"

struct PdfFonts {
    const TrueTypeFont& body;     // PageFont::Body
    const TrueTypeFont& heading;  // PageFont::Heading
};

// `creationTime`: seconds since 1970-01-01 00:00 UTC (DocumentTime()).
std::string WritePdf(const PageDocument& document, const PdfFonts& fonts, std::int64_t creationTime);
