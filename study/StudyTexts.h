#pragma once

// What a parameter study says in words: the line under the chart and the command line's text.

#include <string>

#include "ParameterStudy.h"

// "满足全部校核的范围：V = 0.7124—0.9533 m/s", several ranges separated by "；", a range of one value as that
// value; or "没有满足全部校核的取值。" The ends with four significant digits.
std::string FeasibleRangeText(const ParameterStudy& study);
