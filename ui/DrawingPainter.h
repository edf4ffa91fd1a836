#pragma once

// Paints a drawing model on a canvas: on white paper, fitted to the canvas with a margin, its pens and dashes
// at their widths on paper once the fit is taken as the print's scale. A model that cannot be drawn shows its
// reason in the middle.

#include "Canvas.h"
#include "DrawingModel.h"

void PaintDrawing(const DrawingModel& model, Canvas& canvas);
