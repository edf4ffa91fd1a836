#include "DrawingExport.h"

#include "DrawingFormat.h"
#include "DxfWriter.h"
#include "FileExport.h"
#include "MessageText.h"
#include "PdfOutput.h"
#include "SvgWriter.h"
#include "resource.h"

namespace {

using Format = ExportFormat<DrawingExportSource, DrawingFormat>;

RenderedFile Dxf(const DrawingExportSource& source) {
    return WriteDxf(source.model);
}

RenderedFile Svg(const DrawingExportSource& source) {
    return WriteSvg(source.model);
}

// One page that prints the drawing at its scale.
RenderedFile Pdf(const DrawingExportSource& source) {
    const auto fonts = LoadPdfFonts();
    if (const auto* reason = std::get_if<std::string>(&fonts)) return CannotRender{*reason};
    return DrawingPdf(source.model, source.titleBlock, std::get<DocumentFonts>(fonts));
}

constexpr Format kFormats[] = {
    {DrawingFormat::Dxf, IDS_FILTER_DXF, Dxf},
    {DrawingFormat::Svg, IDS_FILTER_SVG, Svg},
    {DrawingFormat::Pdf, IDS_FILTER_PDF, Pdf},
};

constexpr ExportKind kDrawing = {IDS_EXPORT_DRAWING_TITLE, IDS_DEFAULT_DRAWING_NAME, IDS_CANNOT_EXPORT_DRAWING};

}  // namespace

void ExportDrawing(const DrawingExportSource& source, const std::optional<std::string>& designFileName) {
    ExportFile<DrawingExportSource, DrawingFormat>(kDrawing, kFormats, DrawingExtensions(), source,
                                                   designFileName);
}
