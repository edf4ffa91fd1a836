#pragma once

// A TrueType font cut down to the glyphs a document uses, for embedding in a PDF as a CIDFontType2's FontFile2:
// the used glyphs, the components of composite glyphs and the missing glyph 0, renumbered in their original
// order, with glyf and loca rebuilt and the tables such a font needs (head, hhea, hmtx, maxp, loca, glyf, and
// the hinting tables cvt, fpgm and prep when the font has them). It carries no cmap: the PDF maps its
// characters to glyphs itself.

#include <string>
#include <vector>

#include "TrueTypeFont.h"

struct FontSubset {
    std::string file;             // the subset font's bytes
    std::vector<GlyphId> glyphs;  // the original glyph of each new glyph, ascending; glyphs[0] is 0

    // The subset's glyph for an original glyph that it holds.
    GlyphId NewGlyph(GlyphId original) const;
};

FontSubset SubsetFont(const TrueTypeFont& font, const std::vector<GlyphId>& used);

// One face of a font, a .ttf's or a .ttc collection's, as a font file of its own with every table as it is, for
// a reader that takes one face only (a printer, a system's font loaded from memory). Glyphs and character map
// are the face's own.
std::string FaceFile(const TrueTypeFont& font);
