#include "StudyOutput.h"

#include <charconv>
#include "CsvWriter.h"
#include "DesignOutput.h"

std::string StudyAsCsv(const ParameterStudy& study) {
    std::vector<std::string> header = SymbolHeader();
    header.insert(header.begin(), "sweep_" + std::string(InfoOf(study.input).key));
    header.emplace_back("findings");
    std::string csv = CsvRecord(header);
    // The swept value in the fewest digits that read back as the same double: a step's two sides differ in the
    // tenth digit of the span, which 15 digits may not show.
    for (const StudyPoint& point : study.points) {
        std::vector<std::string> fields = ShownValues(point.design);
        char exact[32];
        const auto written = std::to_chars(exact, exact + sizeof exact, point.value);
        fields.insert(fields.begin(), std::string(exact, written.ptr));
        fields.push_back(std::to_string(point.warnings));
        csv += CsvRecord(fields);
    }
    return csv;
}
