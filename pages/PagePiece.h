#pragma once

// What the page layout places as a whole: a line of a paragraph, a row of a table, a picture. Pages break
// only between pieces.

#include <memory>
#include <vector>

#include "PageModel.h"

struct PagePiece {
    double height = 0;            // points
    std::vector<PageItem> items;  // x on the page, y from the piece's top
    double spaceBefore = 0;       // above it, unless it begins a page
    double spaceAfter = 0;        // below it
    bool keepWithNext = false;    // no page ends after it
    // A table's header row, set again above this row when the row begins a page.
    std::shared_ptr<const PagePiece> repeated;
};
