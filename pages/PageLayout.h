#pragma once

// The page layout: a flow document set on its pages, measured with the fonts' own advances. Pages break
// between lines, rows and pictures, never after a piece kept with the next; each page gets the running header
// and the footer with its number and the count of pages.

#include "FlowDocument.h"
#include "PageFonts.h"
#include "PageModel.h"

PageDocument LayOutPages(const FlowDocument& flow, const PageFonts& fonts);

// The footer's text of a page: "%1" replaced by the page's number, "%2" by the count.
std::string FooterText(const std::string& pattern, std::size_t page, std::size_t pages);
