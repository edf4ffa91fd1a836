// Any bytes as a font file, face 0 and face 1: a font or an error with its reason, never a read outside the
// bytes. A font that was read answers for any code point (its outline's right end too), and a PDF set in it, its
// subset made of the glyphs of a page of mixed text, passes through the writer whole.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "PdfWriter.h"
#include "TrueTypeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    for (const unsigned face : {0u, 1u}) {
        const auto read = TrueTypeFont::Read(bytes, face);
        if (const auto* error = std::get_if<FontError>(&read)) {
            if (error->reason.empty()) std::abort();
            continue;
        }
        const TrueTypeFont& font = std::get<TrueTypeFont>(read);
        PageText text{PageFont::Body, 10.5, {72, 72}, 30, {}, U"A0 宋体，𠀀\uFFFF", {}};
        for (const char32_t code : text.text) {
            const double advance = font.AdvanceEm(code);
            if (!(advance >= 0) || font.GlyphOf(code) >= font.GlyphCount()) std::abort();
            // A glyph's outline decoded from its points, whatever its bytes say.
            if (const auto end = font.RightEndEm(code); end && !(end->top >= end->bottom)) std::abort();
            text.advances.push_back(advance * text.size);
        }
        for (char32_t code = 0; code < 0x400; code += 7) text.text += code, text.advances.push_back(5);
        PageDocument document;
        document.pages.push_back(Page{{text}});
        const std::string pdf = WritePdf(document, {font, font}, 0);
        if (pdf.rfind("%%EOF\n") != pdf.size() - 6) std::abort();
    }
    return 0;
}
