#pragma once

// The fonts a document's PDF is set in, handed to the printer: each face alone as a font file, its family, its
// file and its own character map, so that the print draws the PDF's glyphs.

#include "DocumentFonts.h"
#include "PagePrinting.h"

// The result refers to `fonts`, which must outlive it.
PrintFonts PrintFontsOf(const DocumentFonts& fonts);
