// Writes the chart of a study of the velocity of a design with Q = 0.2 m³/s as SVG, DXF and PDF, and prints the
// span and the feasible ranges, one "from to" a line, for the tests that read the files with real readers.
// Usage: write_study_chart SVG DXF PDF
#include <fstream>
#include <iostream>

#include "ChartPdf.h"
#include "DxfWriter.h"
#include "ParameterStudy.h"
#include "StudyChart.h"
#include "SvgWriter.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: write_study_chart SVG DXF PDF\n";
        return 2;
    }
    ScreenDesign design;
    design.m_flow = 0.2;
    const ParameterStudy study = RunParameterStudy(design, DesignMember::ScreenVelocity, 0.4, 1.2);
    const DrawingModel chart = BuildStudyChart(study, design.m_screenVelocity);
    std::ofstream(argv[1], std::ios::binary) << WriteSvg(chart);
    std::ofstream(argv[2], std::ios::binary) << WriteDxf(chart);
    auto pdf = WriteChartPdf(chart);
    if (const auto* refusal = std::get_if<PdfRefusal>(&pdf)) {
        std::cerr << refusal->reason << "\n";
        return 1;
    }
    std::ofstream(argv[3], std::ios::binary) << std::get<std::string>(pdf);
    std::cout.precision(17);
    std::cout << study.from << ' ' << study.to << '\n';
    for (const FeasibleRange& range : study.feasible) std::cout << range.from << ' ' << range.to << '\n';
    return 0;
}
