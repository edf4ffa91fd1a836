#include "PdfOutput.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "DocumentTime.h"
#include "DrawingPage.h"
#include "PdfWriter.h"
#include "SheetPages.h"

namespace {

constexpr const char* kCreator = "Veltrum " VELTRUM_VERSION;
constexpr const char* kDrawingTitle = "格栅间布置图";
// The margin round the drawing in the sheet's box, points.
constexpr double kSheetPictureMargin = 2;

// The font file an environment variable names, with its face; none when the variable is unset or empty.
std::vector<FontCandidate> NamedFont(const char* fileVariable, const char* faceVariable) {
    const char* file = std::getenv(fileVariable);
    if (file == nullptr || *file == '\0') return {};
    unsigned face = 0;
    if (const char* index = std::getenv(faceVariable)) {
        for (const char* c = index; *c >= '0' && *c <= '9' && face < 0x10000; ++c)
            face = face * 10 + static_cast<unsigned>(*c - '0');
    }
    return {FontCandidate{file, face, fileVariable}};
}

PageFonts MetricsOf(const DocumentFonts& fonts) {
    return PageFonts{fonts.body.font, fonts.heading.font};
}

std::string Written(const PageDocument& document, const DocumentFonts& fonts) {
    return WritePdf(document, PdfFonts{fonts.body.font, fonts.heading.font}, DocumentTime());
}

}  // namespace

std::variant<DocumentFonts, std::string> LoadPdfFonts() {
    std::vector<FontCandidate> body = NamedFont("VELTRUM_BODY_FONT", "VELTRUM_BODY_FACE");
    std::vector<FontCandidate> heading = NamedFont("VELTRUM_HEADING_FONT", "VELTRUM_HEADING_FACE");
    if (body.empty()) body = SystemFontCandidates(FontStyle::Song);
    if (heading.empty()) heading = SystemFontCandidates(FontStyle::Hei);
    return LoadDocumentFonts(body, heading);
}

PageDocument SheetPageDocument(const CalculationSheetContents& sheet, const SheetTitleBlock& titleBlock,
                               const DocumentFonts& fonts) {
    const PageFonts metrics = MetricsOf(fonts);
    const DrawingModel& drawing = sheet.drawing;
    return LayOutSheet(
        sheet.document, titleBlock, kCreator,
        [&](double width, double height) {
            return DrawingItems(drawing, metrics, width, height, kSheetPictureMargin);
        },
        metrics);
}

std::string SheetPdf(const CalculationSheetContents& sheet, const SheetTitleBlock& titleBlock,
                     const DocumentFonts& fonts) {
    return Written(SheetPageDocument(sheet, titleBlock, fonts), fonts);
}

std::string DrawingPdf(const DrawingModel& drawing, const SheetTitleBlock& titleBlock,
                       const DocumentFonts& fonts) {
    return Written(
        DrawingPageDocument(drawing, MetricsOf(fonts), DocumentInfoOf(kDrawingTitle, titleBlock, kCreator)),
        fonts);
}
