#pragma once

// The canvas on a QPainter, for the window and for PDF and printed pages alike.

#include "Canvas.h"

class QPainter;

class QtCanvas final : public Canvas {
  public:
    QtCanvas(QPainter& painter, double width, double height)
        : m_painter(painter), m_width(width), m_height(height) {}

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    void Fill(std::uint32_t rgb) override;
    void Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled, const CanvasPen& pen) override;
    void Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
              std::uint32_t rgb) override;

  private:
    QPainter& m_painter;
    double m_width;
    double m_height;
};
