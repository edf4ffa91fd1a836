#include "TextColumns.h"

#include "Utf8Text.h"

namespace {

int ColumnsOf(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

}  // namespace

int TextColumns(std::string_view utf8) {
    int width = 0;
    for (char32_t c : CodePointsOf(utf8)) width += ColumnsOf(c);
    return width;
}
