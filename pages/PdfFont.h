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
    bool Used() const { return !m_firstCodes.empty(); }
    // Cuts the font down to the characters used; Cid and Width need it.
    void Subset();

    const std::string& ResourceName() const { return m_resourceName; }
    unsigned Cid(char32_t codePoint) const;
    // The width the W array gives a CID, in thousandths of the size.
    int Width(unsigned cid) const;

    // Writes the font's objects; the Type 0 font's number.
    int Write(PdfFile& file) const;

  private:
    std::string SubsetTag() const;
    std::string WidthsEntries() const;
    std::string ToUnicodeMap() const;

    const TrueTypeFont& m_font;
    std::string m_resourceName;
    std::map<GlyphId, char32_t> m_firstCodes;  // the original glyph of each used character, with the first one
    std::optional<FontSubset> m_subset;
};
