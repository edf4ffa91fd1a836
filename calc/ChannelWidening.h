#pragma once

// The widening of the channel up to the screen: the screen chamber widens from the channel's B1 to the
// screen's B. One rule for the checks, the sheet and the drawing alike.

#include "ScreenDesign.h"

// How much wider the screen is than the channel in front of it, B − B1, m.
double Widening(const ScreenDesign& design);

// The least widening that is one, m. The width is held in single precision (0.8 m as 0.8000000119), so a
// difference of less than a micrometre is none.
constexpr double kLeastWidening = 1e-6;

// Whether there is a widening to draw and to build: B exceeds B1 by at least kLeastWidening.
bool ScreenWidens(const ScreenDesign& design);
