#include "TrueTypeFont.h"

#include <algorithm>

GlyphId TrueTypeFont::GlyphOf(char32_t codePoint) const {
    const auto range = std::upper_bound(cmap_.begin(), cmap_.end(), codePoint,
                                        [](char32_t code, const CmapRange& r) { return code < r.first; });
    if (range == cmap_.begin()) return 0;
    const CmapRange& found = *std::prev(range);
    if (codePoint > found.last) return 0;
    std::int64_t glyph = 0;
    if (found.arrayStart < 0) {
        glyph = codePoint + found.delta;
    } else {
        glyph = glyphArray_[static_cast<std::size_t>(found.arrayStart) + (codePoint - found.first)];
        if (glyph == 0) return 0;
        glyph += found.delta;
    }
    if (found.wrapsAt16Bits) glyph &= 0xFFFF;
    return glyph > 0 && glyph < static_cast<std::int64_t>(advances_.size()) ? static_cast<GlyphId>(glyph) : 0;
}

std::uint16_t TrueTypeFont::AdvanceUnits(GlyphId glyph) const {
    return glyph < advances_.size() ? advances_[glyph] : advances_[0];
}

std::int16_t TrueTypeFont::LeftBearingUnits(GlyphId glyph) const {
    return glyph < leftBearings_.size() ? leftBearings_[glyph] : leftBearings_[0];
}

std::string_view TrueTypeFont::GlyphData(GlyphId glyph) const {
    return glyph < glyphs_.size() ? glyphs_[glyph] : std::string_view();
}

const std::vector<TrueTypeFont::Component>& TrueTypeFont::Components(GlyphId glyph) const {
    static const std::vector<Component> none;
    const auto found = composites_.find(glyph);
    return found == composites_.end() ? none : found->second;
}

std::string_view TrueTypeFont::Table(std::string_view tag) const {
    const auto found = tables_.find(tag);
    return found == tables_.end() ? std::string_view() : found->second;
}

std::vector<std::string> TrueTypeFont::TableTags() const {
    std::vector<std::string> tags;
    for (const auto& [tag, bytes] : tables_) tags.push_back(tag);
    return tags;
}

double TrueTypeFont::AdvanceEm(char32_t codePoint) const {
    return static_cast<double>(AdvanceUnits(GlyphOf(codePoint))) / unitsPerEm_;
}

bool TrueTypeFont::HasGlyph(char32_t codePoint) const {
    return GlyphOf(codePoint) != 0;
}

double TrueTypeFont::AscentEm() const {
    return static_cast<double>(ascent_) / unitsPerEm_;
}

double TrueTypeFont::DescentEm() const {
    return -static_cast<double>(descent_) / unitsPerEm_;
}
