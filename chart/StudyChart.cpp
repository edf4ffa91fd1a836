#include "StudyChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ChartTicks.h"
#include "ChartedResults.h"
#include "DesignChecks.h"
#include "DrawingBuilder.h"
#include "QuantityText.h"

namespace {

// The chart's sizes on paper, mm.
constexpr double kPanelHeight = 22;
constexpr double kPanelTitle = 6.5;  // above each panel, its title
constexpr double kLeft = 20;         // the tick values of the panels, left of them
constexpr double kRight = 6;
constexpr double kLeastWidth = 260;
constexpr double kTitleText = 3.5;
constexpr double kTickText = 3;
constexpr double kTickLength = 1.2;
constexpr double kStrip = 3.5;  // the feasible ranges' strip along the axis
constexpr double kLine = 6;     // a line of text under the chart
// The panels of a chart fill the window's shape, about 16 : 9.
constexpr double kWidthPerHeight = 16.0 / 9.0;
constexpr int kValueTicks = 4;
constexpr int kAxisTicks = 8;
constexpr std::size_t kConstantsPerLine = 3;

constexpr DrawingLayer kGrid = DrawingLayer::Grid;

struct Panel {
    const ChartedResult* result;
    double low;  // the value at the panel's bottom and top
    double high;
    AxisTicks ticks;
};

bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// "格栅宽度 B（m）", "取用间隙数 取n".
std::string Labelled(std::string_view name, std::string_view symbol, std::string_view unit) {
    std::string text = std::string(name) + " " + std::string(symbol);
    if (!unit.empty()) text += "（" + std::string(unit) + "）";
    return text;
}

std::string ValueWithUnit(double value, std::string_view unit) {
    std::string text = ReadableNumber(value);
    if (!unit.empty()) text += (unit == "°" ? "" : " ") + std::string(unit);
    return text;
}

class ChartBuilder {
  public:
    ChartBuilder(const ParameterStudy& study, DrawingModel& model)
        : m_study(study), m_model(model), m_draw(model, 1) {}

    void Build(double current) {
        std::vector<const ChartedResult*> constants;
        for (const ChartedResult& result : ChartedResults()) {
            std::optional<Panel> panel = PanelOf(result);
            if (panel) {
                m_panels.push_back(*panel);
            } else {
                constants.push_back(&result);
            }
        }
        const double linesBelow =
            3 + static_cast<double>((constants.size() + kConstantsPerLine - 1) / kConstantsPerLine);
        const double height =
            static_cast<double>(m_panels.size()) * (kPanelTitle + kPanelHeight) + kStrip + linesBelow * kLine;
        m_width = std::max(kLeastWidth, height * kWidthPerHeight);
        for (std::size_t i = 0; i < m_panels.size(); ++i) DrawPanel(m_panels[i], PanelTop(i));
        const double axis = PanelTop(m_panels.size()) + kPanelTitle;  // the bottom of the last panel
        DrawAxis(axis);
        DrawCurrent(current, axis);
        double line = axis - kStrip - 2 * kLine;
        DrawConstants(constants, line);
        DrawLegend(current, line);
        m_draw.Finish();
    }

  private:
    double PlotWidth() const { return m_width - kLeft - kRight; }
    double X(double value) const {
        return kLeft + (value - m_study.from) / (m_study.to - m_study.from) * PlotWidth();
    }
    // The top of the i-th panel's frame, mm below the chart's top (negative: y is upwards).
    double PanelTop(std::size_t i) const {
        return -(static_cast<double>(i) * (kPanelTitle + kPanelHeight) + kPanelTitle);
    }
    DrawingPoint At(double x, double y) const { return {m_draw.Paper(x), m_draw.Paper(y)}; }

    std::optional<Panel> PanelOf(const ChartedResult& result) const {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        bool varies = false;
        const double first = result.ValueIn(m_study.points.front().design);
        for (const StudyPoint& p : m_study.points) {
            const double v = result.ValueIn(p.design);
            varies = varies || !SameValue(v, first);
            if (!std::isfinite(v)) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (!varies || !(low < high)) return std::nullopt;
        // The band's finite ends are part of what the panel shows.
        if (const std::optional<AllowedBand> band = AllowedBandOf(result, m_study.points.front().design)) {
            for (double end : {band->low, band->high}) {
                if (!std::isfinite(end)) continue;
                low = std::min(low, end);
                high = std::max(high, end);
            }
        }
        AxisTicks ticks = RoundTicks(low, high, kValueTicks, result.whole);
        if (ticks.step == 0) return std::nullopt;
        // The panel runs from tick to tick.
        const double bottom = std::floor(low / ticks.step + 1e-9) * ticks.step;
        const double top = std::ceil(high / ticks.step - 1e-9) * ticks.step;
        ticks = RoundTicks(bottom, top, kValueTicks, result.whole);
        return Panel{&result, bottom, top, ticks};
    }

    double Y(const Panel& panel, double top, double value) const {
        const double clipped = std::clamp(value, panel.low, panel.high);
        return top - kPanelHeight + (clipped - panel.low) / (panel.high - panel.low) * kPanelHeight;
    }

    void DrawPanel(const Panel& panel, double top) {
        const double bottom = top - kPanelHeight;
        const double right = kLeft + PlotWidth();
        DrawBand(panel, top);
        m_draw.Path(kGrid, {At(kLeft, bottom), At(right, bottom), At(right, top), At(kLeft, top)}, true);
        const ChartedResult& r = *panel.result;
        m_draw.Text(kGrid, At(kLeft, top + 1.8), kTitleText, Labelled(r.Name(), r.Symbol(), r.Unit()),
                    TextAlign::Left);
        for (double value : panel.ticks.values) {
            const double y = Y(panel, top, value);
            m_draw.Line(kGrid, At(kLeft - kTickLength, y), At(kLeft, y));
            m_draw.Text(kGrid, At(kLeft - kTickLength - 1, y - kTickText / 2), kTickText,
                        TickText(value, panel.ticks.step), TextAlign::Right);
        }
        for (double value : RoundTicks(m_study.from, m_study.to, kAxisTicks).values)
            m_draw.Line(kGrid, At(X(value), bottom), At(X(value), bottom + kTickLength));
        // The curve, broken where the result is no number.
        std::vector<DrawingPoint> curve;
        for (const StudyPoint& p : m_study.points) {
            const double v = r.ValueIn(p.design);
            if (!std::isfinite(v)) {
                if (curve.size() > 1) m_draw.Path(DrawingLayer::Curve, std::move(curve));
                curve.clear();
                continue;
            }
            curve.push_back(At(X(p.value), Y(panel, top, v)));
        }
        if (curve.size() > 1) m_draw.Path(DrawingLayer::Curve, std::move(curve));
    }

    // The band the checks allow, clipped to the panel: a rectangle, or where the band moves with the input (B
    // while B1 is swept) its edges along the points.
    void DrawBand(const Panel& panel, double top) {
        std::vector<DrawingPoint> lower;
        std::vector<DrawingPoint> upper;
        bool any = false;
        for (const StudyPoint& p : m_study.points) {
            const std::optional<AllowedBand> band = AllowedBandOf(*panel.result, p.design);
            if (!band) return;
            const double low = Y(panel, top, band->low);
            const double high = std::max(low, Y(panel, top, band->high));
            any = any || high > low;
            lower.push_back(At(X(p.value), low));
            upper.push_back(At(X(p.value), high));
        }
        if (!any) return;
        const auto flat = [](const std::vector<DrawingPoint>& edge) {
            return std::all_of(edge.begin(), edge.end(), [&](DrawingPoint q) { return q.y == edge.front().y; });
        };
        if (flat(lower) && flat(upper)) {
            lower = {lower.front(), lower.back()};
            upper = {upper.front(), upper.back()};
        }
        std::vector<DrawingPoint> outline = lower;
        outline.insert(outline.end(), upper.rbegin(), upper.rend());
        Fill(DrawingLayer::Allowed, std::move(outline));
    }

    void Fill(DrawingLayer layer, std::vector<DrawingPoint> outline) {
        DrawingPath path{layer, std::move(outline), true};
        path.filled = true;
        m_model.paths.push_back(std::move(path));
    }

    void DrawAxis(double axis) {
        const double stripTop = axis - 1;
        const double stripBottom = stripTop - kStrip;
        for (const FeasibleRange& range : m_study.feasible) {
            // A range of one value is still shown, as a line.
            const double left = X(range.from);
            const double right = std::max(X(range.to), left + 0.3);
            Fill(DrawingLayer::Feasible,
                 {At(left, stripBottom), At(right, stripBottom), At(right, stripTop), At(left, stripTop)});
        }
        const double right = kLeft + PlotWidth();
        m_draw.Path(kGrid,
                    {At(kLeft, stripBottom), At(right, stripBottom), At(right, stripTop), At(kLeft, stripTop)},
                    true);
        m_draw.Text(kGrid, At(kLeft - kTickLength - 1, stripBottom + 0.5), kTickText, "可行", TextAlign::Right);
        const AxisTicks ticks = RoundTicks(m_study.from, m_study.to, kAxisTicks);
        for (double value : ticks.values) {
            m_draw.Line(kGrid, At(X(value), stripBottom), At(X(value), stripBottom - kTickLength));
            m_draw.Text(kGrid, At(X(value), stripBottom - kTickLength - kTickText - 0.8), kTickText,
                        TickText(value, ticks.step), TextAlign::Centre);
        }
        const DesignMemberInfo& input = InfoOf(m_study.input);
        m_draw.Text(kGrid, At(kLeft + PlotWidth() / 2, stripBottom - kLine - kTitleText), kTitleText,
                    Labelled(input.name, input.symbol, input.unit), TextAlign::Centre);
    }

    void DrawCurrent(double current, double axis) {
        if (!(current >= m_study.from && current <= m_study.to)) return;
        m_draw.Line(DrawingLayer::Current, At(X(current), PanelTop(0)), At(X(current), axis - 1 - kStrip));
    }

    void DrawConstants(const std::vector<const ChartedResult*>& constants, double& line) {
        if (constants.empty()) return;
        const ScreenDesign& design = m_study.points.front().design;
        std::string text = "不随 " + std::string(InfoOf(m_study.input).symbol) + " 变化：";
        for (std::size_t i = 0; i < constants.size(); ++i) {
            const ChartedResult& r = *constants[i];
            text += std::string(r.Name()) + " " + std::string(r.Symbol()) + " = " +
                    ValueWithUnit(r.ValueIn(design), r.Unit());
            const bool endOfLine = (i + 1) % kConstantsPerLine == 0 || i + 1 == constants.size();
            if (!endOfLine) {
                text += "，";
                continue;
            }
            line -= kLine;
            m_draw.Text(kGrid, At(kLeft, line), kTitleText, text, TextAlign::Left);
            text.clear();
        }
    }

    void DrawLegend(double current, double& line) {
        line -= kLine;
        const DesignMemberInfo& input = InfoOf(m_study.input);
        m_draw.Text(kGrid, At(kLeft, line), kTitleText,
                    "绿色：满足全部校核的范围；浅蓝：校核允许的范围；红色虚线：当前 " + std::string(input.symbol) +
                        " = " + ValueWithUnit(current, input.unit),
                    TextAlign::Left);
    }

    const ParameterStudy& m_study;
    DrawingModel& m_model;
    DrawingBuilder m_draw;
    std::vector<Panel> m_panels;
    double m_width = kLeastWidth;
};

}  // namespace

DrawingModel BuildStudyChart(const ParameterStudy& study, double current) {
    DrawingModel model;
    model.title = "参数分析";
    if (study.points.empty()) {
        model.cannotDraw = "没有可分析的取值：“从”应小于“到”。";
        return model;
    }
    ChartBuilder(study, model).Build(current);
    return model;
}
