#include "SheetExport.h"

#include <vector>

#include "DocumentTime.h"
#include "FileExport.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "PagePrinting.h"
#include "PdfOutput.h"
#include "PrintedFonts.h"
#include "RichDocument.h"
#include "SheetFormat.h"
#include "SheetRendering.h"
#include "resource.h"

namespace {

using Format = ExportFormat<CalculationSheetContents, SheetFormat>;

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
    {SheetFormat::Pdf, IDS_FILTER_PDF, Pdf},
    {SheetFormat::Docx, IDS_FILTER_DOCX, Docx},
    {SheetFormat::Odt, IDS_FILTER_ODT, Odt},
    {SheetFormat::Html, IDS_FILTER_HTML, Html},
};

constexpr ExportKind kSheet = {IDS_SAVE_SHEET_TITLE, IDS_DEFAULT_SHEET_NAME, IDS_CANNOT_SAVE_SHEET};

}  // namespace

void SaveSheet(const CalculationSheetContents& sheet, const std::optional<std::string>& designFileName) {
    ExportFile<CalculationSheetContents, SheetFormat>(kSheet, kFormats, SheetExtensions(), sheet, designFileName);
}

void PrintSheet(const CalculationSheetContents& sheet) {
    const auto cannotPrint = [](const std::string& reason) {
        ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_PRINT_SHEET), {reason}));
    };
    // The pages of the PDF, set in its fonts: the print breaks its pages and places its characters as it does.
    const auto fonts = LoadPdfFonts();
    if (const auto* reason = std::get_if<std::string>(&fonts)) return cannotPrint(*reason);
    const DocumentFonts& loaded = std::get<DocumentFonts>(fonts);
    const PrintFonts printed = PrintFontsOf(loaded);
    if (const auto failure = PrintPages(SheetPageDocument(sheet, sheet.titleBlock, loaded), printed,
                                        ResourceText(IDS_PRINT_SHEET_TITLE)))
        cannotPrint(*failure);
}

void CopySheet(const CalculationSheetContents& sheet) {
    // The drawing goes inline as SVG, as in the saved HTML, on every system.
    if (const auto failure = CopyDocument(SelfContainedSheetHtml(sheet), RenderSheetText(sheet.document)))
        ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_COPY_SHEET), {*failure}));
}
