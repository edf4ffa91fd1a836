#pragma once

// A table as its rows: columns as wide as their content asks, cells wrapped in them, each row with its
// borders, the header row carried along to repeat where the table goes on to a new page.

#include <vector>

#include "FlowDocument.h"
#include "PageFonts.h"
#include "PagePiece.h"

// The columns' widths within `available`, from the least each needs (its widest word that cannot break, or its
// header's name or a short text whole, with its padding) and the most it could use (its widest text on one line):
// every column at its most, the room left shared in proportion, when that fits; else every column at its least and
// the room above that shared in proportion to what each would still take; and when not even the least fits, the
// least shrunk to fit (its words then break between characters).
std::vector<double> ColumnWidths(const std::vector<double>& least, const std::vector<double>& most,
                                 double available);

std::vector<PagePiece> TablePieces(const FlowTable& table, const PageFonts& fonts, double left, double width);
