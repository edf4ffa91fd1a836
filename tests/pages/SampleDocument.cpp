#include "SampleDocument.h"

#include <string>

namespace {

constexpr double kLeft = 25 * kPointsPerMillimetre;
constexpr double kTop = 25 * kPointsPerMillimetre;
constexpr double kRight = kA4WidthPoints - 20 * kPointsPerMillimetre;

PageText Text(const FontMetrics& metrics, PageFont font, double size, PagePoint origin, std::u32string text,
              double extraSpacing = 0) {
    PageText run{font, size, origin, 0, {}, std::move(text), {}};
    for (const char32_t code : run.text) run.advances.push_back(metrics.AdvanceEm(code) * size + extraSpacing);
    return run;
}

PagePath Line(PagePoint from, PagePoint to, double width = 0.5) {
    return PagePath{{from, to}, false, width, {}, {}, {}};
}

}  // namespace

PageDocument SampleDocument(const FontMetrics& body, const FontMetrics& heading) {
    PageDocument document;
    document.info = {"格栅设计计算书", "张工", "某污水处理厂 · 粗格栅间", "Veltrum 1.0"};

    Page first;
    first.items.push_back(Text(body, PageFont::Body, 9, {kLeft, kTop - 8}, U"某污水处理厂"));
    first.items.push_back(Line({kLeft, kTop - 4}, {kRight, kTop - 4}));
    first.items.push_back(Text(heading, PageFont::Heading, 16, {kLeft, kTop + 20}, U"格栅设计计算书"));
    first.items.push_back(Text(heading, PageFont::Heading, 12, {kLeft, kTop + 50}, U"一、设计参数"));
    first.items.push_back(
        Text(body, PageFont::Body, 10.5, {kLeft, kTop + 72}, U"设计流量 Q = 0.2 m³/s，过栅流速 V = 0.9 m/s。"));
    first.items.push_back(
        Text(body, PageFont::Body, 10.5, {kLeft, kTop + 90}, U"栅条间隙数 n = 32，栅槽宽度 B = 0.95 m", 0.8));
    // A table of two rows and two columns.
    const double tableTop = kTop + 110, rowHeight = 18, middle = kLeft + 200;
    for (int row = 0; row <= 2; ++row) {
        first.items.push_back(Line({kLeft, tableTop + row * rowHeight}, {kRight, tableTop + row * rowHeight}));
    }
    for (const double x : {kLeft, middle, kRight}) {
        first.items.push_back(Line({x, tableTop}, {x, tableTop + 2 * rowHeight}));
    }
    first.items.push_back(Text(heading, PageFont::Heading, 10.5, {kLeft + 4, tableTop + 13}, U"校核项目"));
    first.items.push_back(Text(body, PageFont::Body, 10.5, {kLeft + 4, tableTop + 31}, U"过栅流速 0.6—1.0 m/s"));
    first.items.push_back(Text(body, PageFont::Body, 10.5, {middle + 4, tableTop + 31}, U"满足（GB 50014—2021）"));
    first.items.push_back(Text(body, PageFont::Body, 9, {kLeft, kA4HeightPoints - 30}, U"第 1 页 共 2 页"));
    document.pages.push_back(std::move(first));

    Page second;
    second.items.push_back(Text(heading, PageFont::Heading, 12, {kLeft, kTop + 20}, U"二、格栅间布置图"));
    // The chamber in outline, filled grey, with a dashed centre line and a turned label.
    const double x0 = kLeft + 40, y0 = kTop + 80, x1 = kRight - 40, y1 = kTop + 260;
    second.items.push_back(
        PagePath{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true, 0.7, {}, {}, PageColour{220, 220, 220}});
    second.items.push_back(PagePath{
        {{x0 - 20, (y0 + y1) / 2}, {x1 + 20, (y0 + y1) / 2}}, false, 0.35, {200, 0, 0}, {12, 3, 2, 3}, {}});
    second.items.push_back(
        PagePath{{{x0 + 30, y0 + 30}, {x0 + 60, y0 + 150}, {x0 + 90, y0 + 30}}, false, 0.25, {0, 0, 255}, {}, {}});
    PageText label = Text(body, PageFont::Body, 9, {x0 - 8, y1 - 20}, U"水流方向 B1 = 0.65 m");
    label.angleDegrees = 90;
    second.items.push_back(std::move(label));
    PageText grey =
        Text(body, PageFont::Body, 10.5, {kLeft, y1 + 40}, U"计算结果汇总：h1 = 0.097 m，W = 0.93 m³/d");
    grey.colour = {80, 80, 80};
    second.items.push_back(std::move(grey));
    second.items.push_back(Text(body, PageFont::Body, 9, {kLeft, kA4HeightPoints - 30}, U"第 2 页 共 2 页"));
    document.pages.push_back(std::move(second));
    return document;
}
