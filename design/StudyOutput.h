#pragma once

// A parameter study as a table: a header, then one line per point of the study, with the swept input's value,
// the 25 members as the window shows them and the number of warnings of the design at that value.

#include <string>

#include "ParameterStudy.h"

// "sweep_V,Q,…,n_taken,findings" (the count of warnings, as a batch names it), then a line per point in the
// order of the swept value.
std::string StudyAsCsv(const ParameterStudy& study);
