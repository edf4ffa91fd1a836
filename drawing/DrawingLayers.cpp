#include "DrawingLayers.h"

namespace {

// ACI 7 is black on a white sheet and white on a black model space; the others keep their hue on both.
constexpr DrawingLayerStyle kStyles[] = {
    {DrawingLayer::Outline, "轮廓", 7, 0x000000, LineType::Continuous, 0.5},
    {DrawingLayer::Bars, "栅条", 1, 0xC00000, LineType::Continuous, 0.25},
    {DrawingLayer::Water, "水面", 5, 0x0050C8, LineType::Dashed, 0.25},
    {DrawingLayer::Dimensions, "尺寸", 3, 0x007A00, LineType::Continuous, 0.18},
    {DrawingLayer::Texts, "文字", 7, 0x000000, LineType::Continuous, 0.25},
    // Pale fills under the lines of a chart.
    {DrawingLayer::Allowed, "允许范围", 254, 0xE4ECF7, LineType::Continuous, 0},
    {DrawingLayer::Feasible, "可行范围", 3, 0xBFE6BF, LineType::Continuous, 0},
    {DrawingLayer::Grid, "坐标", 8, 0x505050, LineType::Continuous, 0.13},
    {DrawingLayer::Curve, "曲线", 5, 0x0050C8, LineType::Continuous, 0.35},
    {DrawingLayer::Current, "当前值", 1, 0xC00000, LineType::Dashed, 0.25},
};

}  // namespace

const DrawingLayerStyle& StyleOf(DrawingLayer layer) {
    return kStyles[static_cast<unsigned>(layer)];
}
