#pragma once

// 格栅间布置图: the screen chamber of a calculated design drawn to scale in two views, the longitudinal
// section above the plan, with its dimensions in millimetres, the angles, the view names and a title with the
// scale. Flow runs from left to right; x = 0 is where the inlet channel begins to widen, and the plan's centre
// line is y = 0.

#include "DrawingModel.h"
#include "ScreenDesign.h"

// The paper a drawing is made for: the area inside its frame, mm. The scale is chosen so that the chamber, its
// dimensions and titles fit it, and texts keep their heights on that paper.
struct DrawingPaperArea {
    double widthMillimetres;
    double heightMillimetres;
};

// An A3 sheet in landscape, inside its frame and title block: the drawing window's and the CAD files'.
inline constexpr DrawingPaperArea kA3DrawingArea{390, 267};

// The drawing of a calculated record. When its results cannot be drawn, the model has no paths and no texts
// and `cannotDraw` says why.
DrawingModel BuildChamberDrawing(const ScreenDesign& design, DrawingPaperArea paper = kA3DrawingArea);

// The smallest usual scale at which a structure of this size, with room for dimensions and titles, fits the
// paper; 0 when none up to 1:100000 does.
int DrawingScaleFor(double widthMetres, double heightMetres, DrawingPaperArea paper = kA3DrawingArea);
