#include "ChamberDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "Angles.h"
#include "ChamberGeometry.h"
#include "DrawingBuilder.h"
#include "DrawingLayers.h"
#include "NumberText.h"
#include "QuantityText.h"
#include "RoundedMath.h"

namespace {

// The usual scales of building drawings, 1 : n.
constexpr int kScales[] = {1,   2,    5,    10,   20,   25,    50,    100,   150,   200,   250,
                           500, 1000, 2000, 2500, 5000, 10000, 20000, 25000, 50000, 100000};

// What the dimensions, view names and title take beside the structure itself, mm of paper.
constexpr double kAroundWidth = 45;
constexpr double kAroundHeight = 95;

// Paper sizes, mm.
constexpr double kViewGap = 24;       // between the plan's top and the section's lowest floor
constexpr double kChainOffset = 9;    // the plan's chain of lengths below its lowest wall
constexpr double kTotalOffset = 17;   // the overall length below that
constexpr double kLabelHeight = 3.5;  // view names and labels
constexpr double kTitleHeight = 5.0;  // the drawing's title

std::string Degrees(double value) {
    return ReadableNumber(value) + "°";
}

double Tan(double degrees) {
    return RoundedTan(DegreesToRadians(degrees));
}

class ChamberSheet {
  public:
    ChamberSheet(DrawingModel& model, const ChamberGeometry& g, int scale) : m_geometry(g), m_draw(model, scale) {}

    void Draw() {
        DrawPlan();
        DrawSection();
        DrawTitles();
        m_draw.Finish();
    }

  private:
    // The plan's walls: a closed outline along both sides, the channel pieces ending in break marks.
    void DrawPlan() {
        const ChamberGeometry& g = m_geometry;
        const double b1 = g.channelWidth / 2;
        const double b = g.screenWidth / 2;
        const double start = -g.channelPiece;
        const double end = g.narrowEnd + g.channelPiece;
        for (double side : {1.0, -1.0}) {
            m_draw.Path(DrawingLayer::Outline, {{start, side * b1},
                                                {0, side * b1},
                                                {g.widenEnd, side * b},
                                                {g.narrowStart, side * b},
                                                {g.narrowEnd, side * b1},
                                                {end, side * b1}});
        }
        m_draw.BreakMark({start, -b1}, {start, b1});
        m_draw.BreakMark({end, -b1}, {end, b1});
        DrawBarsInPlan();

        // Widths across the channel, and the angle of the widening's wall.
        // The inlet's width clear of the flow arrow, which takes the channel piece's upstream part.
        m_draw.Dimension({start * 0.25, -b1}, {start * 0.25, b1}, 0, MillimetreText(g.channelWidth));
        m_draw.Dimension({g.narrowEnd + g.channelPiece / 2, -b1}, {g.narrowEnd + g.channelPiece / 2, b1}, 0,
                         MillimetreText(g.channelWidth));
        const double middleBehind = (g.barsEnd + g.narrowStart) / 2;
        m_draw.Dimension({middleBehind, -b}, {middleBehind, b}, 0, MillimetreText(g.screenWidth));
        m_draw.Line(DrawingLayer::Dimensions, {0, b1}, {std::min(g.widenEnd, m_draw.Paper(12)), b1});
        m_draw.AngleMark({0, b1}, 0, g.expansionAngle, 9, "α1", Degrees(g.expansionAngle));

        // The chain of lengths along the flow, and the chamber's length below it.
        const double stations[] = {0, g.widenEnd, g.barsStart, g.barsEnd, g.narrowStart, g.narrowEnd};
        const char* const fixed[] = {nullptr, "500", nullptr, "1000", nullptr};
        for (int i = 0; i < 5; ++i) {
            const double length = stations[i + 1] - stations[i];
            m_draw.Dimension({stations[i], -b}, {stations[i + 1], -b}, -kChainOffset,
                             fixed[i] != nullptr ? fixed[i] : MillimetreText(length));
        }
        m_draw.Dimension({0, -b}, {g.narrowEnd, -b}, -kTotalOffset, MillimetreText(g.narrowEnd));
        m_draw.Arrow(DrawingLayer::Texts, {start * 0.85, 0}, {start * 0.4, 0}, 3);
        m_draw.Text(DrawingLayer::Texts, {(g.barsStart + g.barsEnd) / 2, b + m_draw.Paper(2)}, kLabelHeight,
                    "栅条 " + std::to_string(g.bars) + " 根");
        m_draw.Text(DrawingLayer::Texts, {g.narrowEnd / 2, -b - m_draw.Paper(kTotalOffset + 9)}, kLabelHeight,
                    "平面图");
    }

    // Bars of width S at their pitch, or, when the gaps would be narrower than the pen, the field's outline
    // hatched.
    void DrawBarsInPlan() {
        const ChamberGeometry& g = m_geometry;
        const double gap = g.barPitch - g.barWidth;
        const double penWidth = StyleOf(DrawingLayer::Bars).penMillimetres;
        constexpr long long kMostBarsDrawn = 2000;
        const double lowest = -g.barFieldWidth / 2;
        if (gap * 1000 / Scale() >= penWidth && g.bars <= kMostBarsDrawn) {
            for (long long i = 0; i < g.bars; ++i) {
                const double y = lowest + gap + static_cast<double>(i) * g.barPitch;
                m_draw.Path(
                    DrawingLayer::Bars,
                    {{g.barsStart, y}, {g.barsEnd, y}, {g.barsEnd, y + g.barWidth}, {g.barsStart, y + g.barWidth}},
                    true);
            }
            return;
        }
        m_draw.Path(DrawingLayer::Bars,
                    {{g.barsStart, lowest}, {g.barsEnd, lowest}, {g.barsEnd, -lowest}, {g.barsStart, -lowest}},
                    true);
        m_draw.Hatch(DrawingLayer::Bars, {g.barsStart, lowest}, {g.barsEnd, -lowest}, 1.5);
    }

    // The longitudinal section: top of the walls, the floor stepping down by h1 at the screen, the water
    // surfaces, the inclined screen and the working platform behind it.
    void DrawSection() {
        const ChamberGeometry& g = m_geometry;
        const double s = Base();
        const double start = -g.channelPiece;
        const double end = g.narrowEnd + g.channelPiece;
        const double top = s + g.depthBefore;
        const double floorAfter = s - g.headLoss;
        m_draw.Line(DrawingLayer::Outline, {start, top}, {end, top});
        m_draw.Path(DrawingLayer::Outline,
                    {{start, s}, {g.barsStart, s}, {g.barsStart, floorAfter}, {end, floorAfter}});
        m_draw.BreakMark({start, s}, {start, top});
        m_draw.BreakMark({end, floorAfter}, {end, top});

        // The screen rises from the floor's step at α, through both water surfaces, to a lip above the walls.
        const double tanAlpha = Tan(g.screenAngle);
        const double lip = std::max(m_draw.Paper(5), 0.15 * g.depthBefore);
        const double riseTo = g.depthBefore + lip;
        const double thickness = m_draw.Paper(1.2);
        const double a = DegreesToRadians(g.screenAngle);
        const DrawingPoint foot{g.barsStart, s};
        const DrawingPoint head{g.barsStart + riseTo / tanAlpha, s + riseTo};
        const DrawingPoint across{std::sin(a) * thickness, -std::cos(a) * thickness};
        m_draw.Path(DrawingLayer::Bars,
                    {foot, head, {head.x + across.x, head.y + across.y}, {foot.x + across.x, foot.y + across.y}},
                    true);
        m_draw.Text(DrawingLayer::Texts, {head.x + m_draw.Paper(2), head.y}, kLabelHeight, "格栅",
                    TextAlign::Left);
        m_draw.Line(DrawingLayer::Dimensions, foot, {foot.x + m_draw.Paper(12), foot.y});
        m_draw.AngleMark(foot, 0, g.screenAngle, 8, "α", Degrees(g.screenAngle));

        // Water in front at depth h, behind at depth h over the lower floor: the surface drops by h1.
        const double waterFront = s + g.waterDepth;
        const double waterBehind = floorAfter + g.waterDepth;
        m_draw.Line(DrawingLayer::Water, {start, waterFront}, {g.barsStart + g.waterDepth / tanAlpha, waterFront});
        m_draw.Line(DrawingLayer::Water, {g.barsStart + std::max(0.0, waterBehind - s) / tanAlpha, waterBehind},
                    {end, waterBehind});
        WaterMark({start * 0.5, waterFront});
        WaterMark({g.narrowStart, waterBehind});
        m_draw.Arrow(DrawingLayer::Texts, {start * 0.85, s + g.waterDepth / 2},
                     {start * 0.15, s + g.waterDepth / 2}, 3);

        // The working platform, just below the top behind the screen.
        const double platformEnd = std::min(g.barsEnd + 0.8, g.narrowStart);
        const double platform = m_draw.Paper(1.5);
        if (platformEnd > g.barsEnd) {
            m_draw.Path(
                DrawingLayer::Outline,
                {{g.barsEnd, top - platform}, {platformEnd, top - platform}, {platformEnd, top}, {g.barsEnd, top}},
                true);
            m_draw.Text(DrawingLayer::Texts, {(g.barsEnd + platformEnd) / 2, top + m_draw.Paper(1.5)},
                        kLabelHeight, "工作平台");
        }

        // Depths: at the inlet H1 = h + h2, at the step h1, at the outlet H and the depth h behind the screen.
        m_draw.Dimension({start, s}, {start, top}, 16, MillimetreText(g.depthBefore));
        m_draw.Dimension({start, s}, {start, waterFront}, 8, MillimetreText(g.waterDepth));
        m_draw.Dimension({start, waterFront}, {start, top}, 8, MillimetreText(g.freeboard));
        if (g.headLoss > 0) {
            m_draw.Dimension({g.barsStart, floorAfter}, {g.barsStart, s}, 6, MillimetreText(g.headLoss));
        }
        m_draw.Dimension({end, floorAfter}, {end, top}, -16, MillimetreText(g.depthAfter));
        m_draw.Dimension({end, floorAfter}, {end, waterBehind}, -8, MillimetreText(g.waterDepth));
        m_draw.Text(DrawingLayer::Texts, {g.narrowEnd / 2, floorAfter - m_draw.Paper(9)}, kLabelHeight,
                    "纵剖面图");
    }

    // The level mark of a water surface: a small triangle standing on its point on the surface.
    void WaterMark(DrawingPoint at) {
        const double size = m_draw.Paper(2);
        m_draw.Path(DrawingLayer::Water, {at, {at.x - size / 2, at.y + size}, {at.x + size / 2, at.y + size}},
                    true);
    }

    void DrawTitles() {
        const double below = -m_geometry.screenWidth / 2 - m_draw.Paper(kTotalOffset + 22);
        m_draw.Text(DrawingLayer::Texts, {m_geometry.narrowEnd / 2, below}, kTitleHeight,
                    "格栅间布置图  1:" + std::to_string(static_cast<int>(Scale())));
        m_draw.Text(DrawingLayer::Texts, {m_geometry.narrowEnd / 2, below - m_draw.Paper(7)}, 2.5, "尺寸单位：mm");
    }

    // The section's upstream floor level: above the plan by the gap, the step h1 and room for its title.
    double Base() const { return m_geometry.screenWidth / 2 + m_draw.Paper(kViewGap) + m_geometry.headLoss; }

    double Scale() const { return m_draw.Paper(1000); }

    const ChamberGeometry& m_geometry;
    DrawingBuilder m_draw;
};

}  // namespace

int DrawingScaleFor(double widthMetres, double heightMetres, DrawingPaperArea paper) {
    for (int scale : kScales) {
        const double perMetre = 1000.0 / scale;
        if (widthMetres * perMetre + kAroundWidth <= paper.widthMillimetres &&
            heightMetres * perMetre + kAroundHeight <= paper.heightMillimetres)
            return scale;
    }
    return 0;
}

DrawingModel BuildChamberDrawing(const ScreenDesign& design, DrawingPaperArea paper) {
    DrawingModel model;
    model.title = "格栅间布置图";
    auto geometry = ChamberGeometryOf(design);
    if (auto* reason = std::get_if<std::string>(&geometry)) {
        model.cannotDraw = std::move(*reason);
        return model;
    }
    const ChamberGeometry& g = std::get<ChamberGeometry>(geometry);
    const double width = g.narrowEnd + 2 * g.channelPiece;
    const double height = g.depthBefore + 2 * g.headLoss + g.screenWidth;
    const int scale = DrawingScaleFor(width, height, paper);
    if (scale == 0) {
        model.cannotDraw = "栅槽长 " + ReadableNumber(width) + " m、高 " + ReadableNumber(height) +
                           " m，超出图纸可以容纳的范围，无法绘制布置图。";
        return model;
    }
    ChamberSheet(model, g, scale).Draw();
    return model;
}
