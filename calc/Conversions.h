#pragma once

#include <cstdint>

// Narrowing conversions of the calculation and of the number fields, defined for every input. C++ leaves a
// double that is out of an integer's or a float's range undefined; these give a value in every case.

// A double truncated toward zero through a 64-bit signed integer, of which the low 32 bits are kept as a
// signed integer: 2^31 and above wrap, and a value that is not finite or is 2^63 or more in magnitude gives
// 0.
std::int32_t TruncateToInt32(double value);

// A double rounded to the nearest float (ties to even), as an IEEE store does: beyond the float range it
// gives an infinity of the same sign, and a NaN stays a NaN with its sign.
float NarrowToFloat(double value);
