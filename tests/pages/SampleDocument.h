#pragma once

// Two pages of what a calculation sheet holds, placed by hand: Chinese and Latin text in the body and the heading
// fonts, a table's rules, a dashed centre line, a filled outline and a turned label, each character advanced by
// the font's own width (and one run spaced wider, as a justified line is). The PDF writer's tests and the tool
// that writes the same PDF on both systems share it.

#include "FontMetrics.h"
#include "PageModel.h"

PageDocument SampleDocument(const FontMetrics& body, const FontMetrics& heading);
