#include "TextColumns.h"

#include <algorithm>

#include "Utf8.h"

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
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character c = Utf8CharacterAt(utf8, i);
        width += ColumnsOf(c.code);
        i += c.size;
    }
    return width;
}

int WidestUnbreakableColumns(std::string_view utf8) {
    int widest = 0;
    int run = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = Utf8CharacterAt(utf8, i);
        i += character.size;
        const char32_t c = character.code;
        const int columns = ColumnsOf(c);
        const bool numberAndUnit = c == U' ' && previous >= U'0' && previous <= U'9';
        previous = c;
        if (numberAndUnit) {
            run += columns;
        } else if (c == U' ' || columns == 2) {
            widest = std::max({widest, run, c == U' ' ? 0 : columns});
            run = 0;
        } else {
            run += columns;
        }
    }
    return std::max(widest, run);
}
