#include "StudyExport.h"

#include "FileExport.h"
#include "StudyOutput.h"
#include "SvgWriter.h"
#include "resource.h"

namespace {

enum class StudyFormat { Csv, Svg };

constexpr ExtensionOf<StudyFormat> kExtensions[] = {{".csv", StudyFormat::Csv}, {".svg", StudyFormat::Svg}};

using Format = ExportFormat<ShownStudy, StudyFormat>;

std::optional<std::string> Csv(const ShownStudy& shown) {
    return StudyAsCsv(shown.study);
}

std::optional<std::string> Svg(const ShownStudy& shown) {
    return WriteSvg(shown.chart);
}

constexpr Format kFormats[] = {
    {StudyFormat::Csv, IDS_FILTER_CSV, false, Csv},
    {StudyFormat::Svg, IDS_FILTER_SVG, false, Svg},
};

constexpr ExportKind kStudy = {IDS_EXPORT_STUDY_TITLE, IDS_DEFAULT_STUDY_NAME, IDS_CANNOT_EXPORT_STUDY};

}  // namespace

void ExportStudy(const ShownStudy& shown) {
    ExportFile<ShownStudy, StudyFormat>(kStudy, kFormats, kExtensions, shown, std::nullopt);
}
