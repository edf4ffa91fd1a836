#include "SheetContents.h"

#include <algorithm>
#include <ctime>

#include "Base64.h"
#include "CalculationSheet.h"
#include "ChamberDrawing.h"
#include "NumericText.h"
#include "SheetRendering.h"
#include "SvgWriter.h"

namespace {

// The drawing on an A4 page between 20 mm margins: at most the text's width, and at most this high.
constexpr double kPictureWidth = 170;
constexpr double kPictureMostHeight = 110;

SheetPicture PictureOf(const DrawingModel& drawing) {
    SheetPicture picture;
    picture.caption = "格栅间布置图（尺寸单位：mm）";
    if (!drawing.cannotDraw.empty()) {
        picture.missing = drawing.cannotDraw;
        return picture;
    }
    const double aspect = drawing.extents.Height() / drawing.extents.Width();
    picture.widthMillimetres = std::min(kPictureWidth, kPictureMostHeight / aspect);
    picture.heightMillimetres = picture.widthMillimetres * aspect;
    return picture;
}

}  // namespace

CalculationSheetContents MakeCalculationSheet(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                                              const std::string& date) {
    CalculationSheetContents sheet;
    sheet.drawing = BuildChamberDrawing(design);
    SheetFacts facts;
    facts.design = design;
    for (const DesignMemberInfo& info : DesignMembers()) {
        facts.shown[static_cast<std::size_t>(info.member)] =
            FormatNumber(ValueOf(design, info.member), IsSinglePrecision(info.member) ? 6 : 15);
    }
    facts.titleBlock = titleBlock;
    facts.date = date;
    facts.program = "Veltrum " VELTRUM_VERSION;
    facts.picture = PictureOf(sheet.drawing);
    sheet.document = BuildCalculationSheet(facts);
    return sheet;
}

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string SelfContainedSheetHtml(const CalculationSheetContents& sheet) {
    const std::string source =
        sheet.drawing.cannotDraw.empty() ? "data:image/svg+xml;base64," + Base64(WriteSvg(sheet.drawing)) : "";
    return RenderSheetHtml(sheet.document, source);
}
