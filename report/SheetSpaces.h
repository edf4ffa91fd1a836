#pragma once

// The sheet with a no-break space wherever its page layout never ends a line at a space: between a number and
// its unit ("1.411 m³/d", "26 根") and inside a standard's designation ("GB 50014"), in every text of the
// document, so that a word processor or a browser that breaks the lines itself keeps them together too.

#include "SheetDocument.h"

SheetDocument WithNoBreakSpaces(SheetDocument sheet);
