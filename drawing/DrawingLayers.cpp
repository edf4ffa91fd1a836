#include "DrawingLayers.h"

namespace {

// ACI 7 is black on a white sheet and white on a black model space; the others keep their hue on both.
constexpr DrawingLayerStyle kStyles[] = {
    {DrawingLayer::Outline, "轮廓", 7, 0x000000, LineType::Continuous, 0.5},
    {DrawingLayer::Bars, "栅条", 1, 0xC00000, LineType::Continuous, 0.25},
    {DrawingLayer::Water, "水面", 5, 0x0050C8, LineType::Dashed, 0.25},
    {DrawingLayer::Dimensions, "尺寸", 3, 0x007A00, LineType::Continuous, 0.18},
    {DrawingLayer::Texts, "文字", 7, 0x000000, LineType::Continuous, 0.25},
};

}  // namespace

const DrawingLayerStyle& StyleOf(DrawingLayer layer) {
    return kStyles[static_cast<unsigned>(layer)];
}
