#include "SetText.h"

#include "Utf8Text.h"

namespace {

struct StandIn {
    char32_t character;
    char32_t standIn;
};
constexpr StandIn kStandIns[] = {{U'−', U'-'}, {U'⌊', U'['}, {U'⌋', U']'}};

// The character to set for `c`: itself, unless neither font has it and one has its stand-in.
char32_t Shown(const PageFonts& fonts, char32_t c) {
    if (fonts.body.HasGlyph(c) || fonts.heading.HasGlyph(c)) return c;
    for (const StandIn& s : kStandIns) {
        if (s.character == c && (fonts.body.HasGlyph(s.standIn) || fonts.heading.HasGlyph(s.standIn)))
            return s.standIn;
    }
    return c;
}

}  // namespace

double SetText::Width(std::size_t begin, std::size_t end) const {
    double width = 0;
    for (std::size_t i = begin; i < end; ++i) width += advances[i];
    return width;
}

void SetText::Place(std::size_t begin, std::size_t end, PagePoint origin, PageColour colour, Page& page) const {
    double x = origin.x;
    for (std::size_t runBegin = begin; runBegin < end;) {
        std::size_t runEnd = runBegin + 1;
        while (runEnd < end && fonts[runEnd] == fonts[runBegin]) ++runEnd;
        PageText run;
        run.font = fonts[runBegin];
        run.size = size;
        run.origin = {x, origin.y};
        run.colour = colour;
        run.text = text.substr(runBegin, runEnd - runBegin);
        run.advances.assign(advances.begin() + static_cast<std::ptrdiff_t>(runBegin),
                            advances.begin() + static_cast<std::ptrdiff_t>(runEnd));
        x += Width(runBegin, runEnd);
        page.items.emplace_back(std::move(run));
        runBegin = runEnd;
    }
}

SetText SetIn(const PageFonts& fonts, PageFont font, double size, std::string_view utf8) {
    SetText set;
    set.text = CodePointsOf(utf8);
    set.size = size;
    set.fonts.reserve(set.text.size());
    set.advances.reserve(set.text.size());
    const PageFont other = font == PageFont::Body ? PageFont::Heading : PageFont::Body;
    for (char32_t& c : set.text) {
        c = Shown(fonts, c);
        const PageFont shown = fonts.Of(font).HasGlyph(c) || !fonts.Of(other).HasGlyph(c) ? font : other;
        set.fonts.push_back(shown);
        set.advances.push_back(fonts.Of(shown).AdvanceEm(c) * size);
    }
    return set;
}
