#pragma once

// A surface to draw vector pictures on: the window's drawing control, a PDF page, a printed page. Coordinates
// are the surface's own units (pixels of a window, millimetres of a page), x to the right and y downwards from
// the top-left corner. Colours are 0xRRGGBB.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct CanvasPoint {
    double x;
    double y;
};

struct CanvasPen {
    std::uint32_t rgb = 0;
    double width = 1;  // in the surface's units
    double dash = 0;   // length of a dash and twice its gap, in the surface's units; 0 for a solid line
};

enum class CanvasAlign : std::uint8_t { Left, Centre, Right };

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // The surface's units in a typographic point (1/72 inch) on a screen, where a reader needs a text at a
    // readable size whatever the picture's size; 0 on a page, which prints at its own scale.
    virtual double UnitsPerPoint() const { return 0; }
    virtual void Fill(std::uint32_t rgb) = 0;
    // A chain of segments; a closed one may be filled with the pen's colour.
    virtual void Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled,
                          const CanvasPen& pen) = 0;
    // One line of UTF-8 text whose baseline passes through `at`, `height` high, turned counterclockwise by the
    // angle about `at`, in the platform's Chinese Song typeface.
    virtual void Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
                      std::uint32_t rgb) = 0;
};

// What paints a picture onto a canvas, as often as the surface needs it.
using CanvasPainter = std::function<void(Canvas&)>;
