#include "ChartPdf.h"

#include <cmath>

#include "DocumentFonts.h"
#include "DocumentTime.h"
#include "DrawingLayers.h"
#include "DrawnAngles.h"
#include "PdfWriter.h"
#include "Utf8Text.h"

namespace {

constexpr double kMarginMillimetres = 10;

PageColour ColourOf(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

class PagePlacer {
  public:
    explicit PagePlacer(const DrawingExtents& extents) : m_extents(extents) {}
    // A point of the chart (metres of paper, y upwards) on the page (points, y downwards).
    PagePoint At(DrawingPoint p) const {
        return {(kMarginMillimetres + (p.x - m_extents.minX) * 1000) * kPointsPerMillimetre,
                (kMarginMillimetres + (m_extents.maxY - p.y) * 1000) * kPointsPerMillimetre};
    }

  private:
    const DrawingExtents& m_extents;
};

PagePath PathOf(const DrawingPath& path, const PagePlacer& place) {
    const DrawingLayerStyle& style = StyleOf(path.layer);
    PagePath page;
    for (DrawingPoint p : path.points) page.points.push_back(place.At(p));
    page.closed = path.closed || path.filled;
    page.stroke = ColourOf(style.rgb);
    // A shaded area, or the closed mark of the text layer (an arrow's head), is filled.
    if (path.filled || (path.closed && path.layer == DrawingLayer::Texts)) page.fill = ColourOf(style.rgb);
    page.lineWidth = path.filled ? 0 : style.penMillimetres * kPointsPerMillimetre;
    if (style.lineType == LineType::Dashed && !path.filled)
        page.dashes = {kDashMillimetres * kPointsPerMillimetre, kDashGapMillimetres * kPointsPerMillimetre};
    return page;
}

PageText TextOf(const DrawingText& text, const PagePlacer& place, const TrueTypeFont& font) {
    PageText page;
    page.font = PageFont::Body;
    page.size = text.height * 1000 * kPointsPerMillimetre;  // the character's height, as the SVG writer sets it
    page.colour = ColourOf(StyleOf(text.layer).rgb);
    page.angleDegrees = text.angleDegrees;
    page.text = CodePointsOf(text.text);
    double width = 0;
    for (char32_t c : page.text) {
        page.advances.push_back(font.AdvanceEm(c) * page.size);
        width += page.advances.back();
    }
    const double shift = text.align == TextAlign::Left ? 0 : text.align == TextAlign::Centre ? width / 2 : width;
    const PagePoint at = place.At(text.at);
    // Back along the baseline, which turns counterclockwise on the page (y downwards).
    const double angle = DrawnRadians(text.angleDegrees);
    page.origin = {at.x - shift * std::cos(angle), at.y + shift * std::sin(angle)};
    return page;
}

}  // namespace

PageDocument ChartPage(const DrawingModel& chart, const TrueTypeFont& font) {
    PageDocument document;
    document.pageWidth = (chart.extents.Width() * 1000 + 2 * kMarginMillimetres) * kPointsPerMillimetre;
    document.pageHeight = (chart.extents.Height() * 1000 + 2 * kMarginMillimetres) * kPointsPerMillimetre;
    document.info.title = chart.title;
    document.info.creator = "Veltrum";
    const PagePlacer place(chart.extents);
    Page page;
    for (DrawingLayer layer : kDrawingLayers) {
        for (const DrawingPath& path : chart.paths) {
            if (path.layer == layer && path.points.size() > 1) page.items.emplace_back(PathOf(path, place));
        }
        for (const DrawingText& text : chart.texts) {
            if (text.layer == layer) page.items.emplace_back(TextOf(text, place, font));
        }
    }
    document.pages.push_back(std::move(page));
    return document;
}

std::variant<std::string, PdfRefusal> WriteChartPdf(const DrawingModel& chart) {
    auto fonts = LoadDocumentFonts();
    if (const auto* missing = std::get_if<std::string>(&fonts)) return PdfRefusal{*missing};
    const DocumentFonts& loaded = std::get<DocumentFonts>(fonts);
    const TrueTypeFont& song = loaded.body.font;
    return WritePdf(ChartPage(chart, song), PdfFonts{song, loaded.heading.font}, DocumentTime());
}
