#pragma once

// Coordinates as the drawing and page files write them: fixed point, at most `decimals` decimals with trailing zeros
// dropped, "-0" written "0", and independent of the C locale.

#include <string>

std::string CoordinateText(double value, int decimals = 4);

// A length as a dimension shows it: whole millimetres.
std::string MillimetreText(double metres);
