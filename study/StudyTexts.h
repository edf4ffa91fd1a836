#pragma once

// What a parameter study says in words: the line under the chart and the command line's text.

#include <string>

#include "ParameterStudy.h"

// "满足全部校核的范围：V = 0.7124—0.9533 m/s", several ranges separated by "；", a range of one value as that
// value; or "没有满足全部校核的取值。" The ends with four significant digits.
std::string FeasibleRangeText(const ParameterStudy& study);

// A value with `digits` significant digits, fixed point, independent of the C locale: 0.71241 gives "0.7124",
// 60 gives "60.00", 12345.6 gives "12346".
std::string SignificantText(double value, int digits);
