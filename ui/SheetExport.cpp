#include "SheetExport.h"

#include <vector>

#include "Base64.h"
#include "DocumentTime.h"
#include "DrawingPainter.h"
#include "FileExport.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "PdfOutput.h"
#include "RichDocument.h"
#include "SheetFormat.h"
#include "SheetPages.h"
#include "SheetRendering.h"
#include "resource.h"

namespace {

using Format = ExportFormat<CalculationSheetContents, SheetFormat>;

// The sheet's drawing for the documents that draw it themselves; none when the design cannot be drawn.
std::vector<DocumentPicture> SheetPictures(const CalculationSheetContents& sheet) {
    if (!sheet.drawing.cannotDraw.empty()) return {};
    for (const SheetBlock& block : sheet.document.blocks) {
        if (block.kind != SheetBlock::Kind::Picture) continue;
        const DrawingModel* model = &sheet.drawing;
        return {DocumentPicture{kSheetDrawingName, block.picture.widthMillimetres, block.picture.heightMillimetres,
                                [model](Canvas& canvas) { PaintDrawing(*model, canvas); }}};
    }
    return {};
}

// Printed on A4 with 20 mm margins, with the PDF's footer at the foot of every page.
PageLayout PrintedPages() {
    return PageLayout{20, kSheetFooter};
}

RenderedFile Pdf(const CalculationSheetContents& sheet) {
    const auto fonts = LoadPdfFonts();
    if (const auto* reason = std::get_if<std::string>(&fonts)) return CannotRender{*reason};
    return SheetPdf(sheet, sheet.titleBlock, std::get<DocumentFonts>(fonts));
}

RenderedFile Docx(const CalculationSheetContents& sheet) {
    return SheetDocx(sheet, DocumentTime());
}

RenderedFile Odt(const CalculationSheetContents& sheet) {
    return SheetOdt(sheet, DocumentTime());
}

RenderedFile Html(const CalculationSheetContents& sheet) {
    return SelfContainedSheetHtml(sheet);
}

// Every format on both systems: Veltrum writes each of them itself.
constexpr Format kFormats[] = {
    {SheetFormat::Pdf, IDS_FILTER_PDF, false, Pdf},
    {SheetFormat::Docx, IDS_FILTER_DOCX, false, Docx},
    {SheetFormat::Odt, IDS_FILTER_ODT, false, Odt},
    {SheetFormat::Html, IDS_FILTER_HTML, false, Html},
};

constexpr ExportKind kSheet = {IDS_SAVE_SHEET_TITLE, IDS_DEFAULT_SHEET_NAME, IDS_CANNOT_SAVE_SHEET};

}  // namespace

void SaveSheet(const CalculationSheetContents& sheet, const std::optional<std::string>& designFileName) {
    ExportFile<CalculationSheetContents, SheetFormat>(kSheet, kFormats, SheetExtensions(), sheet, designFileName);
}

void PrintSheet(const CalculationSheetContents& sheet) {
    if (const auto failure =
            PrintDocument(RenderSheetHtml(sheet.document, kSheetDrawingName), SheetPictures(sheet), PrintedPages(),
                          ResourceText(IDS_PRINT_SHEET_TITLE)))
        ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_PRINT_SHEET), {*failure}));
}

void CopySheet(const CalculationSheetContents& sheet) {
    const auto copy = [&](const std::string& html) {
        if (const auto failure = CopyDocument(html, RenderSheetText(sheet.document)))
            ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_COPY_SHEET), {*failure}));
    };
    if (!PlatformLaysOutPages()) return copy(SelfContainedSheetHtml(sheet));
    // A word processor takes a pasted image from a data URI; the drawing goes as a PNG at 200 dots per inch.
    std::string source;
    if (const auto pictures = SheetPictures(sheet); !pictures.empty()) {
        const DocumentPicture& p = pictures.front();
        const auto dots = [](double millimetres) { return static_cast<int>(millimetres * 200 / 25.4); };
        source = "data:image/png;base64," +
                 Base64(RenderPicturePng(p, dots(p.widthMillimetres), dots(p.heightMillimetres)));
    }
    copy(RenderSheetHtml(sheet.document, source));
}
