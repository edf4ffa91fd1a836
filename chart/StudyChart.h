#pragma once

// The chart of a parameter study as a drawing model, 1 : 1 in metres of paper: one panel for each result that
// varies over the span (取n, B, V′, h1, H, L, W), one above the other on the swept input's axis; the band that
// the checks allow a result shaded on its panel; the feasible ranges shaded along the axis; the input's value in
// the design as a dashed line; the results that do not vary listed under the chart as constants.

#include "DrawingModel.h"
#include "ParameterStudy.h"

// `current` is the swept input's value in the design the study started from.
DrawingModel BuildStudyChart(const ParameterStudy& study, double current);
