#include "SheetOutput.h"

#include <string_view>

#include "DocumentTime.h"
#include "FileExtension.h"
#include "PdfOutput.h"
#include "SheetContents.h"
#include "SheetFormat.h"
#include "SheetRendering.h"

namespace {

bool IsTextFileName(std::string_view path) {
    return HasFileExtension(path, ".txt");
}

}  // namespace

bool IsSheetFileName(const std::string& path) {
    const SheetFormat format = SheetFormatOf(path);
    return format == SheetFormat::Pdf || format == SheetFormat::Docx || format == SheetFormat::Odt ||
           format == SheetFormat::Html || IsTextFileName(path);
}

std::variant<std::string, NoPdfFonts> RenderSheetFile(const ScreenDesign& design,
                                                      const SheetTitleBlock& titleBlock, const std::string& path) {
    const CalculationSheetContents sheet = MakeCalculationSheet(design, titleBlock, TodayText());
    switch (SheetFormatOf(path)) {
        case SheetFormat::Pdf: {
            const auto fonts = LoadPdfFonts();
            if (const auto* reason = std::get_if<std::string>(&fonts)) return NoPdfFonts{*reason};
            return SheetPdf(sheet, titleBlock, std::get<DocumentFonts>(fonts));
        }
        case SheetFormat::Docx:
            return SheetDocx(sheet, DocumentTime());
        case SheetFormat::Odt:
            return SheetOdt(sheet, DocumentTime());
        case SheetFormat::Html:
            return SelfContainedSheetHtml(sheet);
        case SheetFormat::Unknown:
            break;
    }
    return RenderSheetText(sheet.document);
}
