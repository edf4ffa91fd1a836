#pragma once

// The study's chart as a PDF of one page, through Veltrum's own PDF writer: the chart at 1 : 1 (its model is in
// metres of paper) with a margin of 10 mm, every line, shaded area and text as vectors, the texts set in the
// system's Song font and selectable.

#include <string>
#include <variant>

#include "DrawingModel.h"
#include "PageModel.h"
#include "TrueTypeFont.h"

// The chart's page, its texts measured with `font`.
PageDocument ChartPage(const DrawingModel& chart, const TrueTypeFont& font);

// The PDF's bytes, or why there are none: no Chinese font usable on this system (a sentence for the user).
struct PdfRefusal {
    std::string reason;
};
std::variant<std::string, PdfRefusal> WriteChartPdf(const DrawingModel& chart);
