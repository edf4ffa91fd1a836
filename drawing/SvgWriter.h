#pragma once

// The drawing as an SVG document (UTF-8): coordinates in millimetres of the structure, y downwards as SVG
// has it, and a width and height that print it at the drawing's scale. One group per layer, named after it.

#include <string>

#include "DrawingModel.h"

std::string WriteSvg(const DrawingModel& model);
