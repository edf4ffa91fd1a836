#include "StudyExport.h"

#include "ChartPdf.h"
#include "FileExport.h"
#include "StudyOutput.h"
#include "SvgWriter.h"
#include "resource.h"

namespace {

enum class StudyFormat { Csv, Svg, Pdf };

constexpr ExtensionOf<StudyFormat> kExtensions[] = {
    {".csv", StudyFormat::Csv}, {".svg", StudyFormat::Svg}, {".pdf", StudyFormat::Pdf}};

using Format = ExportFormat<ShownStudy, StudyFormat>;

std::optional<std::string> Csv(const ShownStudy& shown) {
    return StudyAsCsv(shown.study);
}

std::optional<std::string> Svg(const ShownStudy& shown) {
    return WriteSvg(shown.chart);
}

// Through Veltrum's own PDF writer, on every system; nothing when the system has no Chinese font to embed.
std::optional<std::string> Pdf(const ShownStudy& shown) {
    auto pdf = WriteChartPdf(shown.chart);
    if (auto* bytes = std::get_if<std::string>(&pdf)) return std::move(*bytes);
    return std::nullopt;
}

constexpr Format kFormats[] = {
    {StudyFormat::Csv, IDS_FILTER_CSV, false, Csv},
    {StudyFormat::Svg, IDS_FILTER_SVG, false, Svg},
    {StudyFormat::Pdf, IDS_FILTER_PDF, false, Pdf, "系统中没有可以嵌入的中文字体（宋体）"},
};

constexpr ExportKind kStudy = {IDS_EXPORT_STUDY_TITLE, IDS_DEFAULT_STUDY_NAME, IDS_CANNOT_EXPORT_STUDY};

}  // namespace

void ExportStudy(const ShownStudy& shown) {
    ExportFile<ShownStudy, StudyFormat>(kStudy, kFormats, kExtensions, shown, std::nullopt);
}
