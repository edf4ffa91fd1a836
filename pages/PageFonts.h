#pragma once

// The two fonts a document is measured and set in, as their metrics.

#include "FontMetrics.h"
#include "PageModel.h"

struct PageFonts {
    const FontMetrics& body;
    const FontMetrics& heading;
    const FontMetrics& Of(PageFont font) const { return font == PageFont::Heading ? heading : body; }
};
