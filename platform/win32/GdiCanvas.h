#pragma once

// A canvas on a GDI device context, in a window's pixels, each of them drawn as samples × samples pixels of the
// context (SupersampledSurface.h).

#include "SystemApi.h"

#include "Canvas.h"

class GdiCanvas final : public Canvas {
  public:
    // A window's canvas of this many pixels, its pixels per point at the window's density.
    GdiCanvas(HDC dc, int width, int height, double unitsPerPoint, int samples)
        : m_dc(dc), m_width(width), m_height(height), m_unitsPerPoint(unitsPerPoint), m_samples(samples) {}

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    double UnitsPerPoint() const override { return m_unitsPerPoint; }
    void Fill(std::uint32_t rgb) override;
    void Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled, const CanvasPen& pen) override;
    void Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
              std::uint32_t rgb) override;

  private:
    HDC m_dc;
    int m_width;
    int m_height;
    double m_unitsPerPoint;
    int m_samples;  // the context's pixels in one of the window's, each way
};
