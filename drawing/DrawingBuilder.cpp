#include "DrawingBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "DimensionStyle.h"
#include "DrawnAngles.h"
#include "NumberText.h"
#include "Utf8.h"

namespace {

using dimension_style::kExtensionGap;
using dimension_style::kExtensionOvershoot;
using dimension_style::kTextAboveLine;
using dimension_style::kTickLength;
constexpr double kDimensionText = dimension_style::kTextHeight;

DrawingPoint Plus(DrawingPoint p, DrawingPoint v, double k) {
    return {p.x + v.x * k, p.y + v.y * k};
}

// A text's angle turned so that it reads from left to right or upwards, as drawings are read.
double Readable(double degrees) {
    while (degrees > 90.0 + 1e-9) degrees -= 180;
    while (degrees <= -90.0 + 1e-9) degrees += 180;
    return degrees;
}

// Rough width of a text of height h: CJK characters are square, the rest about 0.7 of the height.
double TextWidth(const std::string& text, double height) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharacterAt(text, i).size;
        width += length >= 3 ? height : height * 0.7;
        i += length;
    }
    return width;
}

}  // namespace

DrawingBuilder::DrawingBuilder(DrawingModel& model, int scaleDenominator)
    : m_model(model), m_scale(static_cast<double>(scaleDenominator)) {
    m_model.scaleDenominator = scaleDenominator;
}

void DrawingBuilder::Line(DrawingLayer layer, DrawingPoint from, DrawingPoint to) {
    m_model.paths.push_back(DrawingPath{layer, {from, to}, false, m_dimension});
}

void DrawingBuilder::Path(DrawingLayer layer, std::vector<DrawingPoint> points, bool closed) {
    m_model.paths.push_back(DrawingPath{layer, std::move(points), closed, m_dimension});
}

void DrawingBuilder::Text(DrawingLayer layer, DrawingPoint at, double paperHeight, std::string text,
                          TextAlign align, double angleDegrees) {
    m_model.texts.push_back(
        DrawingText{layer, at, Paper(paperHeight), angleDegrees, align, std::move(text), m_dimension});
}

void DrawingBuilder::Dimension(DrawingPoint a, DrawingPoint b, double offset, std::string text) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0)) return;
    const DrawingPoint along{(b.x - a.x) / length, (b.y - a.y) / length};
    const DrawingPoint normal{-along.y, along.x};
    const double sign = offset < 0 ? -1 : 1;
    const DrawingPoint a1 = Plus(a, normal, Paper(offset));
    const DrawingPoint b1 = Plus(b, normal, Paper(offset));
    const bool asMeasured = text == MillimetreText(length);
    m_dimension = static_cast<int>(m_model.dimensions.size());
    for (auto [from, to] : {std::pair{a, a1}, std::pair{b, b1}}) {
        if (offset == 0) break;  // a dimension across a channel, between its walls
        Line(DrawingLayer::Dimensions, Plus(from, normal, sign * Paper(kExtensionGap)),
             Plus(to, normal, sign * Paper(kExtensionOvershoot)));
    }
    Line(DrawingLayer::Dimensions, a1, b1);
    // The tick runs at 45° to the dimension line, as building drawings mark the ends.
    const DrawingPoint tick{(along.x + normal.x) / std::sqrt(2.0), (along.y + normal.y) / std::sqrt(2.0)};
    for (DrawingPoint end : {a1, b1}) {
        Line(DrawingLayer::Dimensions, Plus(end, tick, -Paper(kTickLength) / 2),
             Plus(end, tick, Paper(kTickLength) / 2));
    }
    const double angle = DrawnDegrees(std::atan2(along.y, along.x));
    const double readable = Readable(angle);
    // The text stands on the side of the line that is up once the text is turned to read.
    const double up = std::abs(angle - readable) < 1 ? 1 : -1;
    const DrawingPoint middle{(a1.x + b1.x) / 2, (a1.y + b1.y) / 2};
    const DrawingPoint textAt = Plus(middle, normal, up * Paper(kTextAboveLine));
    m_model.dimensions.push_back(DrawingDimension{DrawingDimension::Kind::Aligned,
                                                  a,
                                                  b,
                                                  {},
                                                  b1,
                                                  Plus(textAt, normal, up * Paper(kDimensionText) / 2),
                                                  asMeasured ? std::string() : text,
                                                  asMeasured});
    Text(DrawingLayer::Dimensions, textAt, kDimensionText, std::move(text), TextAlign::Centre, readable);
    m_dimension = kNoDimension;
}

void DrawingBuilder::AngleMark(DrawingPoint centre, double fromDegrees, double toDegrees, double radius,
                               const std::string& label, const std::string& value) {
    std::vector<DrawingPoint> arc;
    constexpr int kSegments = 24;
    const double r = Paper(radius);
    for (int i = 0; i <= kSegments; ++i) {
        const double t = DrawnRadians(fromDegrees + (toDegrees - fromDegrees) * i / kSegments);
        arc.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
    }
    m_dimension = static_cast<int>(m_model.dimensions.size());
    const double middle = DrawnRadians((fromDegrees + toDegrees) / 2);
    const DrawingPoint at{centre.x + (r + Paper(1.5)) * std::cos(middle),
                          centre.y + (r + Paper(1.5)) * std::sin(middle)};
    const std::string text = label + "=" + value;
    const double width = TextWidth(text, Paper(kDimensionText));
    const double side = std::cos(middle) >= 0 ? 1 : -1;
    m_model.dimensions.push_back(DrawingDimension{DrawingDimension::Kind::Angular,
                                                  arc.front(),
                                                  arc.back(),
                                                  centre,
                                                  arc[kSegments / 2],
                                                  {at.x + side * width / 2, at.y + Paper(kDimensionText) / 2},
                                                  label + "=",
                                                  true});
    Path(DrawingLayer::Dimensions, std::move(arc));
    Text(DrawingLayer::Dimensions, at, kDimensionText, text, side > 0 ? TextAlign::Left : TextAlign::Right);
    m_dimension = kNoDimension;
}

void DrawingBuilder::Hatch(DrawingLayer layer, DrawingPoint lowerLeft, DrawingPoint upperRight, double spacing) {
    // Lines y = x + c for c from the lower right corner to the upper left one.
    const double step = Paper(spacing) * std::sqrt(2.0);
    const double cLow = lowerLeft.y - upperRight.x;
    const double cHigh = upperRight.y - lowerLeft.x;
    for (double c = cLow + step / 2; c < cHigh; c += step) {
        const double x0 = std::max(lowerLeft.x, lowerLeft.y - c);
        const double x1 = std::min(upperRight.x, upperRight.y - c);
        if (x1 > x0) Line(layer, {x0, x0 + c}, {x1, x1 + c});
    }
}

void DrawingBuilder::BreakMark(DrawingPoint a, DrawingPoint b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0)) return;
    const DrawingPoint along{(b.x - a.x) / length, (b.y - a.y) / length};
    const DrawingPoint normal{-along.y, along.x};
    const DrawingPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double zig = Paper(2.0);
    Path(DrawingLayer::Outline,
         {Plus(a, along, -Paper(2.0)), Plus(middle, along, -zig), Plus(Plus(middle, along, -zig / 2), normal, zig),
          Plus(Plus(middle, along, zig / 2), normal, -zig), Plus(middle, along, zig), Plus(b, along, Paper(2.0))});
}

void DrawingBuilder::Arrow(DrawingLayer layer, DrawingPoint tail, DrawingPoint head, double size) {
    const double length = std::hypot(head.x - tail.x, head.y - tail.y);
    if (!(length > 0)) return;
    const DrawingPoint along{(head.x - tail.x) / length, (head.y - tail.y) / length};
    const DrawingPoint normal{-along.y, along.x};
    const DrawingPoint base = Plus(head, along, -Paper(size));
    Line(layer, tail, base);
    Path(layer, {head, Plus(base, normal, Paper(size) / 3), Plus(base, normal, -Paper(size) / 3)}, true);
}

void DrawingBuilder::Finish() {
    DrawingExtents e{1e300, 1e300, -1e300, -1e300};
    const auto take = [&e](DrawingPoint p) {
        e.minX = std::min(e.minX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxX = std::max(e.maxX, p.x);
        e.maxY = std::max(e.maxY, p.y);
    };
    for (const DrawingPath& path : m_model.paths) {
        for (DrawingPoint p : path.points) take(p);
    }
    for (const DrawingText& t : m_model.texts) {
        const double width = TextWidth(t.text, t.height);
        const double start = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Centre ? -width / 2 : -width;
        const double angle = DrawnRadians(t.angleDegrees);
        const DrawingPoint along{std::cos(angle), std::sin(angle)};
        const DrawingPoint up{-along.y, along.x};
        for (double s : {start, start + width}) {
            for (double h : {-0.25 * t.height, t.height}) take(Plus(Plus(t.at, along, s), up, h));
        }
    }
    if (e.minX > e.maxX) e = DrawingExtents{};
    m_model.extents = e;
}
