#pragma once

// A text set in a font at a size: each character with its advance and the font that shows it. A character
// that the chosen font lacks is taken from the document's other font when that one has it, so that nothing
// shows as a missing glyph that either font could show; one that neither has is set as the character that
// stands for it in plain text, when a font has that: the minus sign as a hyphen-minus, the floor brackets ⌊⌋
// as [ ], the integer part's brackets of Chinese mathematics (Song and Hei faces often lack all three).

#include <string>
#include <string_view>
#include <vector>

#include "PageFonts.h"
#include "PageModel.h"

struct SetText {
    std::u32string text;
    std::vector<PageFont> fonts;   // one per character
    std::vector<double> advances;  // points, one per character
    double size = 0;               // points

    // The width of the characters [begin, end), points.
    double Width(std::size_t begin, std::size_t end) const;
    // The characters [begin, end) as runs of one font, from the baseline's start at `origin`, in `page`.
    void Place(std::size_t begin, std::size_t end, PagePoint origin, PageColour colour, Page& page) const;
};

SetText SetIn(const PageFonts& fonts, PageFont font, double size, std::string_view utf8);
