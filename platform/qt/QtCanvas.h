#pragma once

// The canvas on a QPainter, for the window and for PDF and printed pages alike.

#include "Canvas.h"

class QPainter;

class QtCanvas final : public Canvas {
  public:
    // `unitsPerPoint` for a window, at its logical density; none for a page.
    QtCanvas(QPainter& painter, double width, double height, double unitsPerPoint = 0)
        : m_painter(painter), m_width(width), m_height(height), m_unitsPerPoint(unitsPerPoint) {}

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    double UnitsPerPoint() const override { return m_unitsPerPoint; }
    void Fill(std::uint32_t rgb) override;
    void Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled, const CanvasPen& pen) override;
    void Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
              std::uint32_t rgb) override;

  private:
    QPainter& m_painter;
    double m_width;
    double m_height;
    double m_unitsPerPoint;
};
