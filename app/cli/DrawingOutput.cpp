#include "DrawingOutput.h"

#include "ChamberDrawing.h"
#include "DrawingFormat.h"
#include "DxfWriter.h"
#include "SvgWriter.h"

std::variant<std::string, CannotDraw> RenderDrawingFile(const ScreenDesign& design, const std::string& path) {
    const DrawingModel model = BuildChamberDrawing(design);
    if (!model.cannotDraw.empty()) return CannotDraw{model.cannotDraw};
    return DrawingFormatOf(path) == DrawingFormat::Svg ? WriteSvg(model) : WriteDxf(model);
}
