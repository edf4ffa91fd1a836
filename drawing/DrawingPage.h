#pragma once

// The chamber drawing as page items: its layers' colours, pens and dashes, its texts in the Song face placed
// character by character at the font's own advances. Fitted in a box, as the calculation sheet shows it, or
// on a page of its own at its scale, as its one-page PDF prints it.

#include <string>
#include <vector>

#include "DrawingModel.h"
#include "PageFonts.h"
#include "PageModel.h"

// The drawing fitted and centred in a box `width` × `height` points with `margin` points all round, from the
// box's top left, but never drawn larger than its scale: a print says 1:n and its texts have the heights they
// were made with. Its pens and dashes at their widths on paper with the fit taken as the print's scale.
// Nothing when the drawing cannot be drawn.
std::vector<PageItem> DrawingItems(const DrawingModel& model, const PageFonts& fonts, double width, double height,
                                   double margin);

// One page that prints the drawing at its scale with a margin of 10 mm; a page with the reason in its middle
// when it cannot be drawn.
PageDocument DrawingPageDocument(const DrawingModel& model, const PageFonts& fonts, const PageDocumentInfo& info);
