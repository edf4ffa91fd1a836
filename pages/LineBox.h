#pragma once

// The height of a line of text and where its baseline lies in it: the font's ascent and descent centred in the
// line's pitch.

#include "FontMetrics.h"

// The pitch of the lines of a paragraph, in ems of its size: the open setting of Chinese reports.
constexpr double kParagraphLineSpacing = 1.5;
// The pitch of the lines in a table's cell, ems.
constexpr double kCellLineSpacing = 1.3;

struct LineBox {
    double height;    // points
    double baseline;  // from the line's top, points
};

inline LineBox LineBoxOf(const FontMetrics& font, double size, double spacing) {
    const double ascent = font.AscentEm() * size;
    const double descent = font.DescentEm() * size;
    const double height = spacing * size > ascent + descent ? spacing * size : ascent + descent;
    return {height, (height - ascent - descent) / 2 + ascent};
}
