#include "DrawingExport.h"

#include "DrawingFormat.h"
#include "DrawingPainter.h"
#include "DxfWriter.h"
#include "FileExport.h"
#include "MessageText.h"
#include "PicturePdf.h"
#include "SvgWriter.h"
#include "resource.h"

namespace {

using Format = ExportFormat<DrawingModel, DrawingFormat>;

std::optional<std::string> Dxf(const DrawingModel& model) {
    return WriteDxf(model);
}

std::optional<std::string> Svg(const DrawingModel& model) {
    return WriteSvg(model);
}

// One page that prints the drawing at its scale, with a margin of 10 mm.
std::optional<std::string> Pdf(const DrawingModel& model) {
    const PageSize page = PageAtScale(model, 10);
    return RenderPicturePdf(page.width, page.height, ResourceText(IDS_EXPORT_DRAWING_TITLE),
                            [&model](Canvas& canvas) { PaintDrawing(model, canvas); });
}

constexpr Format kFormats[] = {
    {DrawingFormat::Dxf, IDS_FILTER_DXF, false, Dxf},
    {DrawingFormat::Svg, IDS_FILTER_SVG, false, Svg},
    {DrawingFormat::Pdf, IDS_FILTER_PDF, true, Pdf},
};

constexpr ExportKind kDrawing = {IDS_EXPORT_DRAWING_TITLE, IDS_DEFAULT_DRAWING_NAME, IDS_CANNOT_EXPORT_DRAWING};

}  // namespace

void ExportDrawing(const DrawingModel& model, const std::optional<std::string>& designFileName) {
    ExportFile<DrawingModel, DrawingFormat>(kDrawing, kFormats, DrawingExtensions(), model, designFileName);
}
