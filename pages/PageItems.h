#pragma once

// Page items moved and scaled as a whole: a picture placed in its box on a page, a table row on its page.

#include <vector>

#include "PageModel.h"

// Every point p becomes (dx + p.x·scale, dy + p.y·scale); line widths, dashes, text sizes and advances scale
// with it.
void AppendTransformed(const std::vector<PageItem>& items, double scale, double dx, double dy,
                       std::vector<PageItem>& to);
