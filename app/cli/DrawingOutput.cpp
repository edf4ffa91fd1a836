#include "DrawingOutput.h"

#include "AtomicOutput.h"
#include "ChamberDrawing.h"
#include "DrawingFormat.h"
#include "DxfWriter.h"
#include "SvgWriter.h"

std::optional<DrawingOutputFailure> WriteDrawingFile(const ScreenDesign& design, const std::string& path) {
    const DrawingModel model = BuildChamberDrawing(design);
    if (!model.cannotDraw.empty()) return DrawingOutputFailure{true, path + ": " + model.cannotDraw};
    const std::string bytes = DrawingFormatOf(path) == DrawingFormat::Svg ? WriteSvg(model) : WriteDxf(model);
    AtomicOutput out(path);
    if (out.OpenError()) return DrawingOutputFailure{false, path + ": 无法创建输出文件：" + *out.OpenError()};
    out.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (const auto failure = out.Commit()) return DrawingOutputFailure{false, path + ": 无法写入：" + *failure};
    return std::nullopt;
}
