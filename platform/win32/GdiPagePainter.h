#pragma once

// Laid-out pages painted with GDI on any device context, a printer's or a bitmap's: paths as GDI polylines and
// polygons with geometric pens of the page's widths and dashes, and text glyph by glyph at the layout's advances
// (ExtTextOutW's spacing array) in the caller's own font files, added privately to this process for as long as
// the painter lives. Before a run is drawn, the glyphs that the system's font gives its characters are compared
// with the caller's, so that a face the system replaced by another is refused, never printed.

#include "SystemApi.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "PagePrinting.h"

// Where the page's points fall on the device: device units per point each way, and how far the device's origin
// lies from the paper's corner, in device units (a printer's unprintable margin; 0 on a bitmap).
struct DeviceFrame {
    double unitsPerPointX;
    double unitsPerPointY;
    int offsetX = 0;
    int offsetY = 0;
};

// The frame of a printer's device context from its resolution and physical offsets.
DeviceFrame PrinterFrame(HDC dc);

class GdiPagePainter {
  public:
    explicit GdiPagePainter(const PrintFonts& fonts);
    ~GdiPagePainter();
    GdiPagePainter(const GdiPagePainter&) = delete;
    GdiPagePainter& operator=(const GdiPagePainter&) = delete;

    // Why the fonts cannot be used, when they cannot.
    const std::optional<std::string>& Failure() const { return m_failure; }

    // Paints one page; why it could not, when the system refused a font or a drawing.
    std::optional<std::string> Paint(HDC dc, const Page& page, const DeviceFrame& frame);

  private:
    std::optional<std::string> PaintText(HDC dc, const PageText& text, const DeviceFrame& frame);
    HFONT FontFor(PageFont face, int height, int tenthsOfDegree);

    const PrintFonts& m_fonts;
    std::optional<std::string> m_failure;
    std::string m_files[2];  // the faces' files, as the system was given them, for as long as it holds them
    HANDLE m_added[2] = {nullptr, nullptr};
    std::map<std::tuple<PageFont, int, int>, HFONT> m_created;
};
