#include "SheetOutput.h"

#include <cctype>
#include <string_view>

#include "SheetContents.h"
#include "SheetFormat.h"
#include "SheetRendering.h"

namespace {

bool IsTextFileName(std::string_view path) {
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".txt";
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
