#pragma once

// 导出 of the parameter study: the study as a CSV table (a row per value), or its chart as SVG or as a PDF page.

#include "DrawingModel.h"
#include "ParameterStudy.h"

// What the study window shows: the study and its chart.
struct ShownStudy {
    const ParameterStudy& study;
    const DrawingModel& chart;
};

// Asks for a file name and writes the study in the format it names.
void ExportStudy(const ShownStudy& shown);
