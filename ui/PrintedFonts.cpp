#include "PrintedFonts.h"

#include "FontSubset.h"

namespace {

PrintFont PrintFontOf(const LoadedFont& loaded) {
    const TrueTypeFont* font = &loaded.font;
    const std::string& family = font->FamilyName().empty() ? loaded.source.family : font->FamilyName();
    return {[font] { return FaceFile(*font); }, family, loaded.source.path,
            [font](char32_t code) { return font->GlyphOf(code); }};
}

}  // namespace

PrintFonts PrintFontsOf(const DocumentFonts& fonts) {
    return {PrintFontOf(fonts.body), PrintFontOf(fonts.heading)};
}
