#include "SvgWriter.h"

#include <cstdio>

#include "DecimalText.h"
#include "DrawingLayers.h"
#include "DrawingPaper.h"
#include "MarkupEscape.h"

namespace {

// The fonts a drawing's Chinese texts are set in, the first one present wins.
constexpr const char* kFontFamily = "SimSun, 'AR PL UMing CN', 'Noto Serif CJK SC', serif";

std::string Mm(double metres) {
    return FixedDecimals(metres * 1000, 2);
}

std::string Colour(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buffer;
}

const char* Anchor(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return "start";
        case TextAlign::Centre:
            return "middle";
        case TextAlign::Right:
            return "end";
    }
    return "start";
}

// Whether any path or text lies on the layer: a layer without one gets no group.
bool Carries(const DrawingModel& model, DrawingLayer layer) {
    for (const DrawingPath& path : model.paths) {
        if (path.layer == layer && !path.points.empty()) return true;
    }
    for (const DrawingText& text : model.texts) {
        if (text.layer == layer) return true;
    }
    return false;
}

}  // namespace

std::string WriteSvg(const DrawingModel& model) {
    const double scale = model.scaleDenominator;
    const DrawingPaper paper = PaperOf(model);
    const double left = paper.left;
    const double top = -paper.top;
    const double width = paper.width;
    const double height = paper.height;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           FixedDecimals(paper.widthMillimetres, 2) + "mm\" height=\"" +
           FixedDecimals(paper.heightMillimetres, 2) + "mm\" viewBox=\"" + Mm(left) + " " + Mm(top) + " " +
           Mm(width) + " " + Mm(height) + "\">\n";
    if (!model.title.empty()) svg += "<title>" + EscapedMarkup(model.title) + "</title>\n";
    svg += "<rect x=\"" + Mm(left) + "\" y=\"" + Mm(top) + "\" width=\"" + Mm(width) + "\" height=\"" +
           Mm(height) + "\" fill=\"#FFFFFF\"/>\n";
    for (DrawingLayer layer : kDrawingLayers) {
        if (!Carries(model, layer)) continue;
        const DrawingLayerStyle& style = StyleOf(layer);
        const std::string colour = Colour(style.rgb);
        svg += "<g id=\"" + std::string(style.name) + "\" stroke=\"" + colour + "\" stroke-width=\"" +
               FixedDecimals(style.penMillimetres * scale, 2) +
               "\" fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        if (style.lineType == LineType::Dashed) {
            svg += " stroke-dasharray=\"" + FixedDecimals(kDashMillimetres * scale, 2) + " " +
                   FixedDecimals(kDashGapMillimetres * scale, 2) + "\"";
        }
        svg += ">\n";
        for (const DrawingPath& path : model.paths) {
            if (path.layer != layer || path.points.empty()) continue;
            svg += path.closed || path.filled ? "<polygon" : "<polyline";
            // The closed marks of the text layer, the arrows' heads, are solid.
            if (path.filled) {
                svg += " fill=\"" + colour + "\" stroke=\"none\"";
            } else if (path.closed && layer == DrawingLayer::Texts) {
                svg += " fill=\"" + colour + "\"";
            }
            svg += " points=\"";
            for (std::size_t i = 0; i < path.points.size(); ++i) {
                if (i > 0) svg += ' ';
                svg += Mm(path.points[i].x) + "," + Mm(-path.points[i].y);
            }
            svg += "\"/>\n";
        }
        for (const DrawingText& text : model.texts) {
            if (text.layer != layer) continue;
            const std::string x = Mm(text.at.x);
            const std::string y = Mm(-text.at.y);
            svg += "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"" + Mm(text.height) + "\" font-family=\"" +
                   kFontFamily + "\" text-anchor=\"" + Anchor(text.align) + "\" fill=\"" + colour +
                   "\" stroke=\"none\"";
            if (text.angleDegrees != 0) {
                svg += " transform=\"rotate(" + FixedDecimals(-text.angleDegrees, 3) + " " + x + " " + y + ")\"";
            }
            svg += ">" + EscapedMarkup(text.text) + "</text>\n";
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
