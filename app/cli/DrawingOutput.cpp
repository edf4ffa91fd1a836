#include "DrawingOutput.h"

#include "ChamberDrawing.h"
#include "DrawingFormat.h"
#include "DxfWriter.h"
#include "PdfOutput.h"
#include "SvgWriter.h"

std::variant<std::string, CannotDraw, NoPdfFonts> RenderDrawingFile(const ScreenDesign& design,
                                                                    const SheetTitleBlock& titleBlock,
                                                                    const std::string& path) {
    const DrawingModel model = BuildChamberDrawing(design);
    if (!model.cannotDraw.empty()) return CannotDraw{model.cannotDraw};
    switch (DrawingFormatOf(path)) {
        case DrawingFormat::Svg:
            return WriteSvg(model);
        case DrawingFormat::Pdf: {
            const auto fonts = LoadPdfFonts();
            if (const auto* reason = std::get_if<std::string>(&fonts)) return NoPdfFonts{*reason};
            return DrawingPdf(model, titleBlock, std::get<DocumentFonts>(fonts));
        }
        case DrawingFormat::Dxf:
        case DrawingFormat::Unknown:
            break;
    }
    return WriteDxf(model);
}
