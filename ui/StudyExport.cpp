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

RenderedFile Csv(const ShownStudy& shown) {
    return StudyAsCsv(shown.study);
}

RenderedFile Svg(const ShownStudy& shown) {
    return WriteSvg(shown.chart);
}

// Through Veltrum's own PDF writer, on every system; the font lookup's reason when no Chinese font can be
// embedded.
RenderedFile Pdf(const ShownStudy& shown) {
    auto pdf = WriteChartPdf(shown.chart);
    if (auto* refusal = std::get_if<PdfRefusal>(&pdf)) return CannotRender{refusal->reason};
    return std::move(std::get<std::string>(pdf));
}

constexpr Format kFormats[] = {
    {StudyFormat::Csv, IDS_FILTER_CSV, Csv},
    {StudyFormat::Svg, IDS_FILTER_SVG, Svg},
    {StudyFormat::Pdf, IDS_FILTER_PDF, Pdf},
};

constexpr ExportKind kStudy = {IDS_EXPORT_STUDY_TITLE, IDS_DEFAULT_STUDY_NAME, IDS_CANNOT_EXPORT_STUDY};

}  // namespace

void ExportStudy(const ShownStudy& shown) {
    ExportFile<ShownStudy, StudyFormat>(kStudy, kFormats, kExtensions, shown, std::nullopt);
}
