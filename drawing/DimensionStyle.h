#pragma once

// How the drawing's dimensions look on paper, mm: the builder draws them so, and the DXF's dimension style
// tells a CAD program the same.
namespace dimension_style {
constexpr double kExtensionGap = 1.0;        // extension lines start this far from the measured point
constexpr double kExtensionOvershoot = 2.0;  // and run this far beyond the dimension line
constexpr double kTickLength = 2.5;          // the oblique tick at each end of a dimension line
constexpr double kTextHeight = 2.5;          // the value's height
constexpr double kTextAboveLine = 1.0;       // the gap between a dimension line and its value
}  // namespace dimension_style
