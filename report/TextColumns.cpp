#include "TextColumns.h"

#include <algorithm>

#include "Utf8.h"

namespace {

// What a Chinese face draws full-width beyond the wide characters: Latin-1's ° ± · × ÷, the Greek letters, the
// general punctuation (dashes, quotation marks, primes), the letterlike and mathematical signs and arrows.
bool FullWidthInChineseFace(char32_t c) {
    return c == 0xB0 || c == 0xB1 || c == 0xB7 || c == 0xD7 || c == 0xF7 || (c >= 0x391 && c <= 0x3C9) ||
           (c >= 0x2010 && c <= 0x203B) || (c >= 0x2100 && c <= 0x23FF);
}

int ColumnsOf(char32_t c, ColumnMeasure measure) {
    const bool wide =
        (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6) || (measure == ColumnMeasure::ChineseFace && FullWidthInChineseFace(c));
    return wide ? 2 : 1;
}

}  // namespace

int TextColumns(std::string_view utf8, ColumnMeasure measure) {
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character c = Utf8CharacterAt(utf8, i);
        width += ColumnsOf(c.code, measure);
        i += c.size;
    }
    return width;
}

int WidestUnbreakableColumns(std::string_view utf8, ColumnMeasure measure) {
    int widest = 0;
    int run = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character character = Utf8CharacterAt(utf8, i);
        i += character.size;
        const char32_t c = character.code;
        const int columns = ColumnsOf(c, measure);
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
