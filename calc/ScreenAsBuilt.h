#pragma once

// The screen as it is built rather than as computed: the rounded width B holds a whole number of gaps, and the
// flow passes through those. Both the design checks and the calculation sheet use these.

#include "ScreenDesign.h"

// The velocity through `gaps` gaps of the screen at the design flow, Q·√sinα/(e·h·gaps), m/s; NaN with fewer than
// one gap or no flow area.
double VelocityThroughGaps(const ScreenDesign& design, double gaps);

// The velocity through the 取n gaps the design takes, V′ = Q·√sinα/(e·h·取n), m/s.
double TakenGapVelocity(const ScreenDesign& design);

// n″ = ⌊(B + S)/(S + e)⌋, the gaps that the rounded width B holds, with n″ − 1 bars between them. B is held in
// single precision (0.7 m as 0.699999988 m), so it is taken 1 µm wider; NaN when S + e is not positive or the
// width is no number.
double BuiltGapCount(const ScreenDesign& design);

// The velocity through the n″ gaps of the built screen, V″, m/s.
double BuiltVelocity(const ScreenDesign& design);
