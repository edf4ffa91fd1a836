#pragma once

// The screen chamber as the drawing shows it: stations along the flow, widths and depths, all in metres and
// taken from a calculated record, or the reason it cannot be drawn.

#include <string>
#include <variant>

#include "ScreenDesign.h"

struct ChamberGeometry {
    // Stations along the flow, m; x = 0 where the inlet channel begins to widen.
    double widenEnd;      // L1: end of the widening
    double barsStart;     // L1 + 0.5: the foot of the screen, where the floor steps down
    double barsEnd;       // + H1 / tanα: where the screen reaches the top of the walls
    double narrowStart;   // + 1.0
    double narrowEnd;     // + L2, which is the chamber length L
    double channelPiece;  // length of inlet and outlet channel drawn beyond the chamber, ending in a break mark

    double channelWidth;   // B1
    double screenWidth;    // B
    long long bars;        // 取n − 1: the bars between 取n gaps, the two outer gaps against the walls
    double barWidth;       // S
    double barPitch;       // S + e, or less when the taken gaps and bars would be wider than B
    double barFieldWidth;  // width of the bars and gaps across the channel

    double waterDepth;   // h
    double freeboard;    // h2
    double depthBefore;  // H1 = h + h2
    double headLoss;     // h1: the floor's step at the screen, and the drop of the water surface
    double depthAfter;   // H = h + h1 + h2

    double screenAngle;     // α, degree
    double expansionAngle;  // α1, degree
};

// The geometry of a calculated record; a Chinese sentence instead when its results cannot be drawn: a value
// that is not finite, no wider screen than channel, fewer than one gap, or a length that is not positive.
std::variant<ChamberGeometry, std::string> ChamberGeometryOf(const ScreenDesign& design);
