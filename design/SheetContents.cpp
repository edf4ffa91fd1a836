#include "SheetContents.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "Base64.h"
#include "CalculationSheet.h"
#include "ChamberDrawing.h"
#include "DocumentTime.h"
#include "DrawingPaper.h"
#include "EmfWriter.h"
#include "NumericText.h"
#include "SheetDocx.h"
#include "SheetOdt.h"
#include "SheetRendering.h"
#include "SvgWriter.h"

namespace {

// The drawing on an A4 page: at most the text's width, and at most this high, mm.
constexpr double kPictureWidth = 165;
constexpr double kPictureMostHeight = 110;
// The paper the sheet's drawing is made for, mm: half an A3 sheet, so that it is printed at about two thirds of
// its scale on the page and its dimensions' values stay readable (an A3 drawing would be reduced to a third).
constexpr DrawingPaperArea kSheetDrawingArea{240, 190};

SheetPicture PictureOf(const DrawingModel& drawing) {
    SheetPicture picture;
    picture.caption = "格栅间布置图（尺寸单位：mm）";
    if (!drawing.cannotDraw.empty()) {
        picture.missing = drawing.cannotDraw;
        return picture;
    }
    const double aspect = drawing.extents.Height() / drawing.extents.Width();
    // At the drawing's scale where the page has room for it.
    const double atScale = drawing.extents.Width() * 1000 / drawing.scaleDenominator;
    picture.widthMillimetres = std::min({atScale, kPictureWidth, kPictureMostHeight / aspect});
    picture.heightMillimetres = picture.widthMillimetres * aspect;
    return picture;
}

}  // namespace

CalculationSheetContents MakeCalculationSheet(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                                              const std::string& date) {
    CalculationSheetContents sheet;
    sheet.drawing = BuildChamberDrawing(design, kSheetDrawingArea);
    sheet.titleBlock = titleBlock;
    SheetFacts facts;
    facts.design = design;
    facts.titleBlock = titleBlock;
    facts.date = date;
    facts.program = "Veltrum " VELTRUM_VERSION;
    facts.picture = PictureOf(sheet.drawing);
    sheet.document = BuildCalculationSheet(facts);
    return sheet;
}

std::string TodayText() {
    if (std::getenv("SOURCE_DATE_EPOCH") != nullptr) {
        const std::string time = IsoDateTimeText(DocumentTime());
        return time.substr(0, time.find('T'));
    }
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

namespace {

OfficeSheetFacts FactsOf(const CalculationSheetContents& sheet, std::int64_t time, std::string picture) {
    OfficeSheetFacts facts;
    facts.titleBlock = sheet.titleBlock;
    facts.creator = "Veltrum " VELTRUM_VERSION;
    facts.time = time;
    if (sheet.drawing.cannotDraw.empty()) {
        const DrawingPaper paper = PaperOf(sheet.drawing);
        facts.picture = {std::move(picture), paper.widthMillimetres, paper.heightMillimetres};
    }
    return facts;
}

}  // namespace

std::string SheetDocx(const CalculationSheetContents& sheet, std::int64_t time) {
    const bool drawn = sheet.drawing.cannotDraw.empty();
    return WriteSheetDocx(sheet.document, FactsOf(sheet, time, drawn ? WriteEmf(sheet.drawing) : ""));
}

std::string SheetOdt(const CalculationSheetContents& sheet, std::int64_t time) {
    const bool drawn = sheet.drawing.cannotDraw.empty();
    return WriteSheetOdt(sheet.document, FactsOf(sheet, time, drawn ? WriteSvg(sheet.drawing) : ""));
}

std::string SelfContainedSheetHtml(const CalculationSheetContents& sheet) {
    const std::string source =
        sheet.drawing.cannotDraw.empty() ? "data:image/svg+xml;base64," + Base64(WriteSvg(sheet.drawing)) : "";
    return RenderSheetHtml(sheet.document, source);
}
