#pragma once

// The widening of the channel up to the screen: the screen chamber widens from the channel's B1 to the
// screen's B. One rule for the checks, the sheet and the drawing alike.

#include "ScreenDesign.h"

// How much wider the screen is than the channel in front of it, B − B1, m.
double Widening(const ScreenDesign& design);

// The least widening that is one, m: less is within the single-precision width's own error.
constexpr double kLeastWidening = kScreenWidthResolution;

// Whether there is a widening to draw and to build: B exceeds B1 by at least kLeastWidening.
bool ScreenWidens(const ScreenDesign& design);
