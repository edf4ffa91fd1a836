#pragma once

#include <QImage>

// The sketch of the screen chamber beside the main window's fields: a longitudinal section above and a plan
// below, flow from left to right, with the symbols of the calculation. `scale` 1 gives the 317 x 195 picture,
// 2 the rendering for high-density screens. Grey on #FCFCFC, 8 bits per pixel with a grey palette.
QImage DrawSketch(int scale);
