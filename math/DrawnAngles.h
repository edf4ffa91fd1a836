#pragma once

#include <numbers>

// A direction as drawn (a text's on a page, a dimension line's, an angle mark's arc, a chart's labels) in degrees
// and back, as CAD programs and SVG and PDF readers turn the angles the files give them: with the true π, so that
// an angle mark of α measures α in CAD. The design's own angles are turned with the calculation's π instead
// (DegreesToRadians, calc/Angles.h), with which its results are defined; the two differ by 1e-6° at most.

inline constexpr double kDrawnPi = std::numbers::pi;
// 180/π rounded once, for a writer that turns radians into degrees by a single product.
inline constexpr double kDrawnDegreesPerRadian = 180 / kDrawnPi;

constexpr double DrawnRadians(double degrees) {
    return degrees * kDrawnPi / 180;
}

constexpr double DrawnDegrees(double radians) {
    return radians * 180 / kDrawnPi;
}
