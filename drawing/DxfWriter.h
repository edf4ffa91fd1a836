#pragma once

// The drawing as a DXF file for CAD: AutoCAD 2007 format (AC1021), whose texts are UTF-8, so the Chinese
// layer names and labels need no code page; units millimetres at 1:1; the five layers with their colours,
// line weights and line types (water dashed, the dashes scaled to the drawing's scale); a text style on a
// Chinese TrueType font; lines as light-weight polylines and texts as single-line TEXT entities.

#include <string>

#include "DrawingModel.h"

std::string WriteDxf(const DrawingModel& model);
