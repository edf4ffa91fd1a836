#include "SetText.h"

#include <algorithm>

#include "ExponentSetting.h"
#include "LineBreaking.h"
#include "Utf8Text.h"

namespace {

struct StandIn {
    char32_t character;
    char32_t standIn;
};
constexpr StandIn kStandIns[] = {{U'−', U'-'}, {U'⌊', U'['}, {U'⌋', U']'}, {U'′', U'\''}, {U'″', U'"'}};

// A prime's advance from which a face is taken to set it full-width, em.
constexpr double kFullWidth = 0.9;

// The bar of a face whose radical sign gives no end: at its ascent, this thick, em.
constexpr double kBarThicknessWithoutSign = 0.05;

bool IsPrime(char32_t c) {
    return c == U'′' || c == U'″';
}

// Whether a face shows `c` as it should look.
bool SetsWell(const FontMetrics& font, char32_t c) {
    return font.HasGlyph(c) && !(IsPrime(c) && font.AdvanceEm(c) >= kFullWidth);
}

// The character to set for `c`: itself, unless neither font sets it well and one has its stand-in.
char32_t Shown(const PageFonts& fonts, char32_t c) {
    if (SetsWell(fonts.body, c) || SetsWell(fonts.heading, c)) return c;
    for (const StandIn& s : kStandIns) {
        if (s.character == c && (fonts.body.HasGlyph(s.standIn) || fonts.heading.HasGlyph(s.standIn)))
            return s.standIn;
    }
    return c;
}

bool InMark(const std::vector<FlowMark>& marks, FlowMark::Kind kind, std::size_t at) {
    return std::any_of(marks.begin(), marks.end(),
                       [&](const FlowMark& m) { return m.kind == kind && at >= m.begin && at < m.end; });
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
        while (runEnd < end && fonts[runEnd] == fonts[runBegin] && raised[runEnd] == raised[runBegin]) ++runEnd;
        PageText run;
        run.font = fonts[runBegin];
        run.size = raised[runBegin] ? size * kExponentScale : size;
        run.origin = {x, origin.y - (raised[runBegin] ? size * kExponentRise : 0)};
        run.colour = colour;
        run.text = text.substr(runBegin, runEnd - runBegin);
        std::replace(run.text.begin(), run.text.end(), kNoBreakSpace, U' ');
        run.advances.assign(advances.begin() + static_cast<std::ptrdiff_t>(runBegin),
                            advances.begin() + static_cast<std::ptrdiff_t>(runEnd));
        x += Width(runBegin, runEnd);
        page.items.emplace_back(std::move(run));
        runBegin = runEnd;
    }
    for (const Bar& bar : bars) {
        const std::size_t from = std::max(bar.begin, begin), to = std::min(bar.end, end);
        if (from >= to) continue;
        const bool fromSign = bar.afterSign && bar.begin - 1 >= begin;
        const double left = origin.x + (fromSign ? Width(begin, bar.begin - 1) + bar.signEnd : Width(begin, from));
        const double right = origin.x + Width(begin, to) - (to == bar.end ? advances[to - 1] - bar.lastEnd : 0);
        const double top = origin.y - bar.top;
        PagePath rule;
        rule.points = {{left, top}, {right, top}, {right, top + bar.thickness}, {left, top + bar.thickness}};
        rule.closed = true;
        rule.lineWidth = 0;
        rule.fill = colour;
        page.items.emplace_back(std::move(rule));
    }
}

SetText SetIn(const PageFonts& fonts, PageFont font, double size, std::string_view utf8,
              const std::vector<FlowMark>& marks) {
    SetText set;
    set.text = CodePointsOf(utf8);
    set.size = size;
    set.fonts.reserve(set.text.size());
    set.advances.reserve(set.text.size());
    set.raised.reserve(set.text.size());
    const PageFont other = font == PageFont::Body ? PageFont::Heading : PageFont::Body;
    for (std::size_t i = 0; i < set.text.size(); ++i) {
        char32_t& c = set.text[i];
        c = Shown(fonts, c);
        const bool space = c == kNoBreakSpace;
        const char32_t measured = space ? U' ' : c;
        const PageFont shown =
            space || SetsWell(fonts.Of(font), c) || !SetsWell(fonts.Of(other), c) ? font : other;
        const bool raised = InMark(marks, FlowMark::Kind::Exponent, i);
        set.fonts.push_back(shown);
        set.advances.push_back(fonts.Of(shown).AdvanceEm(measured) * size * (raised ? kExponentScale : 1));
        set.raised.push_back(raised);
    }
    for (const FlowMark& mark : marks) {
        if (mark.kind != FlowMark::Kind::Radicand || mark.begin >= mark.end || mark.end > set.text.size())
            continue;
        SetText::Bar bar{mark.begin, mark.end, mark.begin > 0 && set.text[mark.begin - 1] == U'√', 0, 0, 0, 0};
        const std::size_t last = mark.end - 1;
        const std::optional<GlyphRightEnd> lastEnd = fonts.Of(set.fonts[last]).RightEndEm(set.text[last]);
        const double scale = set.raised[last] ? kExponentScale : 1;
        bar.lastEnd = lastEnd ? std::min(set.advances[last], lastEnd->x * size * scale) : set.advances[last];
        const FontMetrics& face = fonts.Of(set.fonts[bar.afterSign ? mark.begin - 1 : mark.begin]);
        const std::optional<GlyphRightEnd> sign = bar.afterSign ? face.RightEndEm(U'√') : std::nullopt;
        if (sign && sign->top > sign->bottom) {
            bar.signEnd = sign->x * size;
            bar.top = sign->top * size;
            bar.thickness = (sign->top - sign->bottom) * size;
        } else {
            bar.signEnd = bar.afterSign ? set.advances[mark.begin - 1] : 0;
            bar.top = face.AscentEm() * size;
            bar.thickness = kBarThicknessWithoutSign * size;
        }
        set.bars.push_back(bar);
    }
    return set;
}
