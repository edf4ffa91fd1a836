#pragma once

// The drawing as an Enhanced Metafile, the vector picture that word processors on Windows and Linux both
// place: at the drawing's scale on paper (logical unit 0.01 mm, y downwards), the layers' colours and pens,
// dashed water lines, solid arrow heads and the texts in SimSun with the GB2312 character set, each character
// at SimSun's own advance so that no reader's font metrics move a dimension's value.

#include <string>

#include "DrawingModel.h"

std::string WriteEmf(const DrawingModel& model);
