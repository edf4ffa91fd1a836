#pragma once

// The drawing printed on its own at its scale, as the SVG and EMF files give it: the structure's window that a
// margin of 5 mm on paper surrounds, and the paper's size.

#include "DrawingModel.h"

struct DrawingPaper {
    // The window, m of the structure: its top left corner (y upwards) and its size.
    double left;
    double top;
    double width;
    double height;
    // Its size on paper at the drawing's scale, mm.
    double widthMillimetres;
    double heightMillimetres;
};

DrawingPaper PaperOf(const DrawingModel& model);
