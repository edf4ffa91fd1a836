#include "SheetOutput.h"

#include <string_view>

#include "FileExtension.h"
#include "SheetContents.h"
#include "SheetFormat.h"
#include "SheetRendering.h"

namespace {

bool IsTextFileName(std::string_view path) {
    return HasFileExtension(path, ".txt");
}

}  // namespace

bool IsSheetFileName(const std::string& path) {
    return SheetFormatOf(path) == SheetFormat::Html || IsTextFileName(path);
}

std::string RenderSheetFile(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                            const std::string& path) {
    const CalculationSheetContents sheet = MakeCalculationSheet(design, titleBlock, TodayText());
    return IsTextFileName(path) ? RenderSheetText(sheet.document) : SelfContainedSheetHtml(sheet);
}
