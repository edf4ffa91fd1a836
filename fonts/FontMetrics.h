#pragma once

// What a page layout needs to know of a font: how far each character advances the pen and how high the font
// stands above and below its baseline, in ems (multiply by the size in points to get points). A TrueType font
// read from the system answers from its own tables; a test may answer from a table of its own.

#include <optional>

// Where a glyph's outline ends on its right, em: its points furthest right, at `x` from the pen's start, from
// `bottom` to `top` above the baseline. A radical sign's (√) top stroke ends there, and the bar drawn over its
// radicand goes on from there as thick as the stroke.
struct GlyphRightEnd {
    double x;
    double bottom;
    double top;
};

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // The advance of the glyph the font maps the code point to, em; the missing glyph's advance when it maps none.
    virtual double AdvanceEm(char32_t codePoint) const = 0;
    virtual bool HasGlyph(char32_t codePoint) const = 0;
    // Nothing for a glyph without an outline of its own (a space, a glyph made of others).
    virtual std::optional<GlyphRightEnd> RightEndEm(char32_t codePoint) const = 0;
    virtual double AscentEm() const = 0;   // above the baseline, positive
    virtual double DescentEm() const = 0;  // below the baseline, positive
};
