#include "DrawingPage.h"

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "DrawingLayers.h"
#include "SetText.h"

namespace {

// The margin round a drawing on its own page, mm.
constexpr double kPageMargin = 10;
// The reason a drawing cannot be drawn, on the page that would have held it.
constexpr double kReasonSize = 12;  // pt
constexpr PageColour kReasonColour{0x40, 0x40, 0x40};

PageColour ColourOf(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

double AlignShare(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return 0.5;
        case TextAlign::Right:
            return 1;
        case TextAlign::Left:
            break;
    }
    return 0;
}

// A text set with its baseline through `at`, aligned there, turned by the angle about that point.
void PlaceText(const PageFonts& fonts, const std::string& utf8, double size, PagePoint at, double angleDegrees,
               TextAlign align, PageColour colour, std::vector<PageItem>& items) {
    const SetText set = SetIn(fonts, PageFont::Body, size, utf8);
    Page runs;
    set.Place(0, set.text.size(), {0, 0}, colour, runs);
    const double shift = -AlignShare(align) * set.Width(0, set.text.size());
    const double turn = DegreesToRadians(angleDegrees);
    for (PageItem& item : runs.items) {
        PageText& run = std::get<PageText>(item);
        // Along the baseline, which runs at the angle counterclockwise: up the page is y decreasing.
        const double along = run.origin.x + shift;
        run.origin = {at.x + along * std::cos(turn), at.y - along * std::sin(turn)};
        run.angleDegrees = angleDegrees;
        items.push_back(std::move(item));
    }
}

// Points per metre of the structure at the drawing's scale.
double AtScale(const DrawingModel& model) {
    return 1000.0 / model.scaleDenominator * kPointsPerMillimetre;
}

}  // namespace

std::vector<PageItem> DrawingItems(const DrawingModel& model, const PageFonts& fonts, double width, double height,
                                   double margin) {
    const DrawingExtents& e = model.extents;
    if (!model.cannotDraw.empty() || !(e.Width() > 0) || !(e.Height() > 0)) return {};
    double k = std::min((width - 2 * margin) / e.Width(), (height - 2 * margin) / e.Height());
    if (model.scaleDenominator > 0) k = std::min(k, AtScale(model));
    if (!(k > 0)) return {};
    const double left = (width - e.Width() * k) / 2;
    const double top = (height - e.Height() * k) / 2;
    const auto place = [&](DrawingPoint p) {
        return PagePoint{left + (p.x - e.minX) * k, top + (e.maxY - p.y) * k};
    };
    // Points per millimetre of the printed drawing.
    const double perPaperMillimetre = k * model.scaleDenominator / 1000;
    const double ascent = fonts.body.AscentEm();

    std::vector<PageItem> items;
    for (DrawingLayer layer : kDrawingLayers) {
        const DrawingLayerStyle& style = StyleOf(layer);
        const PageColour colour = ColourOf(style.rgb);
        for (const DrawingPath& path : model.paths) {
            if (path.layer != layer) continue;
            PagePath page;
            for (DrawingPoint p : path.points) page.points.push_back(place(p));
            page.closed = path.closed;
            page.lineWidth = style.penMillimetres * perPaperMillimetre;
            page.stroke = colour;
            if (style.lineType == LineType::Dashed)
                page.dashes = {kDashMillimetres * perPaperMillimetre, kDashGapMillimetres * perPaperMillimetre};
            // The closed marks of the text layer, the arrows' heads, are solid.
            if (path.closed && layer == DrawingLayer::Texts) page.fill = colour;
            items.emplace_back(std::move(page));
        }
        for (const DrawingText& text : model.texts) {
            if (text.layer != layer) continue;
            // The height given is that of a Chinese character, about the font's ascent.
            const double size = ascent > 0 ? text.height * k / ascent : text.height * k;
            PlaceText(fonts, text.text, size, place(text.at), text.angleDegrees, text.align, colour, items);
        }
    }
    return items;
}

PageDocument DrawingPageDocument(const DrawingModel& model, const PageFonts& fonts, const PageDocumentInfo& info) {
    PageDocument document;
    document.info = info;
    Page page;
    const double margin = kPageMargin * kPointsPerMillimetre;
    const DrawingExtents& e = model.extents;
    if (model.cannotDraw.empty() && e.Width() > 0 && e.Height() > 0 && model.scaleDenominator > 0) {
        const double perMetre = AtScale(model);
        document.pageWidth = e.Width() * perMetre + 2 * margin;
        document.pageHeight = e.Height() * perMetre + 2 * margin;
        page.items = DrawingItems(model, fonts, document.pageWidth, document.pageHeight, margin);
    } else {
        PlaceText(fonts, model.cannotDraw, kReasonSize, {document.pageWidth / 2, document.pageHeight / 2}, 0,
                  TextAlign::Centre, kReasonColour, page.items);
    }
    document.pages.push_back(std::move(page));
    return document;
}
