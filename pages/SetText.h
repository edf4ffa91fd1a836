#pragma once

// A text set in a font at a size: each character with its advance and the font that shows it. A character
// that the chosen font lacks is taken from the document's other font when that one has it, so that nothing
// shows as a missing glyph that either font could show; one that neither has is set as the character that
// stands for it in plain text, when a font has that: the minus sign as a hyphen-minus, the floor brackets ⌊⌋
// as [ ], the integer part's brackets of Chinese mathematics (Song and Hei faces often lack all three).
//
// The primes (V′, n″) count as lacking in a face that sets them a full em wide: the Song faces of the GB 2312
// tradition (AR PL UMing among them) draw them as a slanted tick at the top of an em of space, which reads as
// an acute accent, "V´  "; the Hei face's narrow wedge is taken instead (WenQuanYi Zen Hei's is), and with no
// face to take it from, the apostrophe and the quotation mark that plain text writes for them.
//
// A no-break space (U+00A0) holds its words together in the line breaking and is set as a space, in the
// chosen font and with its advance (WenQuanYi Zen Hei has no glyph of its own for it).
//
// Marks set characters apart: an exponent smaller and raised (ExponentSetting.h); a radicand under a bar
// that goes on from where the radical sign (√) before it ends, as high and as thick as the sign's top stroke
// (a face that gives no such end gets the bar at its ascent, a twentieth of an em thick), to the right end of
// the radicand's last character's outline (its advance, for a full-width α, holds a fifth of an em more).

#include <string>
#include <string_view>
#include <vector>

#include "FlowDocument.h"
#include "PageFonts.h"
#include "PageModel.h"

struct SetText {
    // The bar over a radicand [begin, end), on the lines its characters are set on.
    struct Bar {
        std::size_t begin;
        std::size_t end;
        bool afterSign;    // a radical sign stands at begin − 1, where the bar starts
        double signEnd;    // the sign's right end from its pen position, points
        double lastEnd;    // the last character's right end from its pen position, points
        double top;        // above the baseline, points
        double thickness;  // points
    };

    std::u32string text;
    std::vector<PageFont> fonts;   // one per character
    std::vector<double> advances;  // points, one per character
    std::vector<bool> raised;      // one per character: an exponent's
    std::vector<Bar> bars;
    double size = 0;  // points

    // The width of the characters [begin, end), points.
    double Width(std::size_t begin, std::size_t end) const;
    // The characters [begin, end) as runs of one font and one setting, from the baseline's start at `origin`,
    // in `page`, with the radicands' bars over them.
    void Place(std::size_t begin, std::size_t end, PagePoint origin, PageColour colour, Page& page) const;
};

SetText SetIn(const PageFonts& fonts, PageFont font, double size, std::string_view utf8,
              const std::vector<FlowMark>& marks = {});
