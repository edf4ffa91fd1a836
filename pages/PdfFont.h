#pragma once

// One of a document's fonts as a PDF embeds it: the characters its pages use are gathered first, then the font is
// cut down to their glyphs, and each character is shown by the subset's glyph number (the CID, with an identity
// CIDToGIDMap), at the width the font's W array gives it.

#include <map>
#include <optional>
#include <string>

#include "FontSubset.h"
#include "PdfFile.h"
#include "TrueTypeFont.h"

class PdfFont {
  public:
    // `resourceName`: the page resources' name of the font, "F1".
    PdfFont(const TrueTypeFont& font, std::string resourceName);

    void Use(char32_t codePoint);
    bool Used() const { return !firstCodes_.empty(); }
    // Cuts the font down to the characters used; Cid and Width need it.
    void Subset();

    const std::string& ResourceName() const { return resourceName_; }
    unsigned Cid(char32_t codePoint) const;
    // The width the W array gives a CID, in thousandths of the size.
    int Width(unsigned cid) const;

    // Writes the font's objects; the Type 0 font's number.
    int Write(PdfFile& file) const;

  private:
    std::string SubsetTag() const;
    std::string WidthsEntries() const;
    std::string ToUnicodeMap() const;

    const TrueTypeFont& font_;
    std::string resourceName_;
    std::map<GlyphId, char32_t> firstCodes_;  // the original glyph of each used character, with the first one
    std::optional<FontSubset> subset_;
};
