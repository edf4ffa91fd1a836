#pragma once

// A drawing as plain vector data: paths and texts on named layers, in metres of the real structure, y upwards.
// The writers (SVG, DXF) and the window's painter draw from this and nothing else. A chart is one too, in
// metres of the paper it is printed on at 1 : 1.

#include <cstdint>
#include <string>
#include <vector>

// The layers of the chamber drawing; each has its name, colour and line type in DrawingLayers.
enum class DrawingLayer : std::uint8_t {
    Outline,     // 轮廓: walls, floor, platform
    Bars,        // 栅条: the screen's bars, or their hatched field
    Water,       // 水面: water surfaces, dashed
    Dimensions,  // 尺寸: dimension lines, ticks and their values
    Texts,       // 文字: titles, view names, labels, arrows
    // A chart's layers.
    Allowed,   // 允许范围: the band of values a check allows, filled
    Feasible,  // 可行范围: the ranges of the swept input that pass every check, filled
    Grid,      // 坐标: axes, ticks and the frames of the panels
    Curve,     // 曲线: the results over the swept input
    Current,   // 当前值: the input's value in the design
};

struct DrawingPoint {
    double x;
    double y;
};

// The index in DrawingModel::dimensions of the dimension a path or a text draws, or none.
constexpr int kNoDimension = -1;

// An open or closed chain of straight segments.
struct DrawingPath {
    DrawingLayer layer;
    std::vector<DrawingPoint> points;
    bool closed = false;
    int dimension = kNoDimension;
    bool filled = false;  // a closed path filled with its layer's colour and not stroked: a shaded area
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// One line of text. `at` is the point of its alignment on its baseline; the angle turns it counterclockwise
// about that point.
struct DrawingText {
    DrawingLayer layer;
    DrawingPoint at;
    double height;  // cap height, m of the structure
    double angleDegrees;
    TextAlign align;
    std::string text;  // UTF-8
    int dimension = kNoDimension;
};

// A dimension as a CAD program keeps it, to measure and restyle: what it measures and where its line and text
// are. Its lines and text as drawn are the paths and texts that carry its index.
struct DrawingDimension {
    enum class Kind : std::uint8_t {
        Aligned,  // the distance from `first` to `second`, along the line between them
        Angular,  // the angle at `vertex` from the ray through `first` to the ray through `second`
    };
    Kind kind;
    DrawingPoint first;
    DrawingPoint second;
    DrawingPoint vertex;  // angular only
    DrawingPoint line;    // a point of the dimension line, or of the arc
    DrawingPoint text;    // the middle of its text
    // What comes before the measured value, "α=" for an angle; or, when `measured` is false, the whole text
    // that is shown instead of the measurement.
    std::string label;
    bool measured = true;
};

struct DrawingExtents {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
};

struct DrawingModel {
    std::vector<DrawingPath> paths;
    std::vector<DrawingText> texts;
    std::vector<DrawingDimension> dimensions;
    DrawingExtents extents;    // of every path and every text's box, m
    int scaleDenominator = 1;  // the drawing is meant to be printed at 1 : scaleDenominator
    std::string cannotDraw;    // when not empty, why there is no drawing, in one Chinese sentence; nothing else
    std::string title;         // what the drawing is, as a document's title names it: "格栅间布置图"
};
