#pragma once

// The layer table: what each layer is called in CAD, its colour and its line type.

#include <cstdint>
#include <string_view>

#include "DrawingModel.h"

enum class LineType : std::uint8_t { Continuous, Dashed };

// The dash pattern of a dashed line on paper, mm: 6 drawn, 2 blank.
constexpr double kDashMillimetres = 6.0;
constexpr double kDashGapMillimetres = 2.0;

struct DrawingLayerStyle {
    DrawingLayer layer;
    std::string_view name;  // the CAD layer's name: "轮廓"
    int aciColour;          // the AutoCAD colour index of the layer
    std::uint32_t rgb;      // the same colour for SVG and the screen, 0xRRGGBB, dark enough on white paper
    LineType lineType;
    double penMillimetres;  // line width on paper
};

const DrawingLayerStyle& StyleOf(DrawingLayer layer);

// In the order they are painted: the shaded areas below everything, the results and the current value on top.
inline constexpr DrawingLayer kDrawingLayers[] = {
    DrawingLayer::Allowed, DrawingLayer::Feasible, DrawingLayer::Grid,       DrawingLayer::Outline,
    DrawingLayer::Bars,    DrawingLayer::Water,    DrawingLayer::Dimensions, DrawingLayer::Texts,
    DrawingLayer::Curve,   DrawingLayer::Current};
