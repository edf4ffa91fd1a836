// Writes the chart of a study of the velocity of a design with Q = 0.2 m³/s as SVG and DXF, and prints the
// span and the feasible ranges, one "from to" a line, for the tests that read the files with real readers.
// Usage: write_study_chart SVG DXF
#include <fstream>
#include <iostream>

#include "DxfWriter.h"
#include "ParameterStudy.h"
#include "StudyChart.h"
#include "SvgWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_study_chart SVG DXF\n";
        return 2;
    }
    ScreenDesign design;
    design.m_flow = 0.2;
    const ParameterStudy study = RunParameterStudy(design, DesignMember::ScreenVelocity, 0.4, 1.2);
    const DrawingModel chart = BuildStudyChart(study, design.m_screenVelocity);
    std::ofstream(argv[1], std::ios::binary) << WriteSvg(chart);
    std::ofstream(argv[2], std::ios::binary) << WriteDxf(chart);
    std::cout.precision(17);
    std::cout << study.from << ' ' << study.to << '\n';
    for (const FeasibleRange& range : study.feasible) std::cout << range.from << ' ' << range.to << '\n';
    return 0;
}
