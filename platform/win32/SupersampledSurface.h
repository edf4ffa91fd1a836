#pragma once

// An offscreen surface drawn at several samples a pixel each way with GDI, which draws lines without
// antialiasing, then averaged into the window's pixels: an edge that crosses a pixel leaves the share of its
// samples that it covers, as an antialiased line does, on every Windows and under Wine alike (whose GDI+ fills
// and strokes without antialiasing).

#include "SystemApi.h"

#include <cstdint>

class SupersampledSurface {
  public:
    // A surface for a window area of this many pixels; it takes fewer samples where the bitmap would be too large.
    SupersampledSurface(int width, int height);
    ~SupersampledSurface();
    SupersampledSurface(const SupersampledSurface&) = delete;
    SupersampledSurface& operator=(const SupersampledSurface&) = delete;

    // Null when the system has not the memory for it.
    HDC Dc() const { return m_bitmap != nullptr ? m_dc : nullptr; }
    // Samples a pixel each way.
    int Samples() const { return m_samples; }
    // The averaged pixels onto the window's device context at its top-left corner.
    void CopyTo(HDC window) const;

  private:
    int m_width;
    int m_height;
    int m_samples;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    std::uint32_t* m_bits = nullptr;  // top-down rows of 0x00RRGGBB
};
