#include "SheetSpaces.h"

#include "LineBreaking.h"

namespace {

void Hold(std::string& text) {
    text = WithNoBreakSpaces(text);
}

void Hold(std::vector<std::string>& texts) {
    for (std::string& text : texts) Hold(text);
}

}  // namespace

SheetDocument WithNoBreakSpaces(SheetDocument sheet) {
    Hold(sheet.title);
    for (SheetBlock& block : sheet.blocks) {
        Hold(block.text);
        for (SheetLine& line : block.lines) {
            for (SheetRun& run : line) Hold(run.text);
        }
        Hold(block.table.header);
        for (std::vector<std::string>& row : block.table.rows) Hold(row);
        Hold(block.picture.caption);
        Hold(block.picture.missing);
    }
    return sheet;
}
