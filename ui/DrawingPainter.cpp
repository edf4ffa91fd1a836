#include "DrawingPainter.h"

#include <algorithm>
#include <vector>

#include "DrawingLayers.h"

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::uint32_t kReasonColour = 0x404040;
// The smallest that a dimension's value, a chart's label or the reason may be on a screen, however small the
// window, pt.
constexpr double kReadablePoints = 8;

CanvasAlign AlignOf(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return CanvasAlign::Left;
        case TextAlign::Centre:
            return CanvasAlign::Centre;
        case TextAlign::Right:
            return CanvasAlign::Right;
    }
    return CanvasAlign::Left;
}

}  // namespace

void PaintDrawing(const DrawingModel& model, Canvas& canvas) {
    canvas.Fill(kPaper);
    const double width = canvas.Width();
    const double height = canvas.Height();
    const double readable = kReadablePoints * canvas.UnitsPerPoint();
    if (!model.cannotDraw.empty() || !(model.extents.Width() > 0) || !(model.extents.Height() > 0)) {
        canvas.Text({width / 2, height / 2}, std::max(readable, std::max(width, height) / 70), 0,
                    CanvasAlign::Centre, model.cannotDraw, kReasonColour);
        return;
    }
    const DrawingExtents& e = model.extents;
    const double margin = std::min(width, height) / 40;
    const double k = std::min((width - 2 * margin) / e.Width(), (height - 2 * margin) / e.Height());
    if (!(k > 0)) return;
    // Centred in the canvas; y turned downwards.
    const double left = (width - e.Width() * k) / 2;
    const double top = (height - e.Height() * k) / 2;
    const auto place = [&](DrawingPoint p) {
        return CanvasPoint{left + (p.x - e.minX) * k, top + (e.maxY - p.y) * k};
    };
    // Canvas units per millimetre of the printed drawing; the thinnest line stays visible when shrunk.
    const double perPaperMillimetre = k * model.scaleDenominator / 1000;
    const double thinnest = std::max(width, height) / 2000;

    std::vector<CanvasPoint> points;
    for (DrawingLayer layer : kDrawingLayers) {
        const DrawingLayerStyle& style = StyleOf(layer);
        CanvasPen pen;
        pen.rgb = style.rgb;
        pen.width = std::max(thinnest, style.penMillimetres * perPaperMillimetre);
        pen.dash = style.lineType == LineType::Dashed ? 6 * perPaperMillimetre : 0;
        for (const DrawingPath& path : model.paths) {
            if (path.layer != layer) continue;
            points.clear();
            for (DrawingPoint p : path.points) points.push_back(place(p));
            // The closed marks of the text layer, the arrows' heads, are solid; a shaded area is filled alone.
            if (path.filled) {
                canvas.Polyline(points, true, true, CanvasPen{style.rgb, 0, 0});
            } else {
                canvas.Polyline(points, path.closed, path.closed && layer == DrawingLayer::Texts, pen);
            }
        }
        for (const DrawingText& text : model.texts) {
            if (text.layer != layer) continue;
            const double shown = text.height * k;
            // Dimension values and a chart's labels stay readable however small the window.
            const bool keptReadable = layer == DrawingLayer::Dimensions || layer == DrawingLayer::Grid;
            canvas.Text(place(text.at), keptReadable ? std::max(readable, shown) : shown, text.angleDegrees,
                        AlignOf(text.align), text.text, style.rgb);
        }
    }
}
