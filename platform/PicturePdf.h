#pragma once

// A vector picture as a one-page PDF document of the given page size, its texts as text with the fonts
// embedded. The bytes, to be written where the caller wants them.

#include <string>
#include <string_view>

#include "Canvas.h"

// The canvas of the painter is the page in millimetres.
std::string RenderPicturePdf(double widthMillimetres, double heightMillimetres, std::string_view title,
                             const CanvasPainter& painter);
