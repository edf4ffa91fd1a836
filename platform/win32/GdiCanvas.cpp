/*
 * Draws a Canvas's fills, lines and text on a GDI device context that holds samples × samples of
 * its pixels for each of the window's pixels. Every coordinate, width and text height arrives in
 * window pixels, is multiplied by m_samples and is rounded to the nearest device pixel. Each call
 * creates its own pen, brush or font, selects it, draws, puts back the context's previous object
 * and deletes only what it made, so nothing of its own stays selected between calls.
 */
#include "GdiCanvas.h"

#include <algorithm>
#include <cmath>

#include "Win32Text.h"

namespace {

// Unpacks 0xRRGGBB into GDI's COLORREF, which orders the bytes the other way; 0x336699 gives red
// 0x33, green 0x66 and blue 0x99.
COLORREF ColourOf(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int Pixel(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

void GdiCanvas::Fill(std::uint32_t rgb) {
    HBRUSH brush = CreateSolidBrush(ColourOf(rgb));
    // The rectangle covers the whole context, not the window: a 200 × 100 canvas at 3 samples
    // fills 600 × 300 device pixels.
    const RECT all{0, 0, m_width * m_samples, m_height * m_samples};
    FillRect(m_dc, &all, brush);
    DeleteObject(brush);
}

void GdiCanvas::Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled, const CanvasPen& pen) {
    // A single point or none draws nothing.
    if (points.size() < 2) return;
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    const double s = m_samples;
    // Each point is scaled to device pixels and rounded, so (10.4, 2) at 3 samples lands on (31,
    // 6).
    for (const CanvasPoint& p : points) pixels.push_back(POINT{Pixel(p.x * s), Pixel(p.y * s)});
    LOGBRUSH colour{BS_SOLID, ColourOf(pen.rgb), 0};
    // Never thinner than one of the window's pixels.
    const DWORD width = static_cast<DWORD>(Pixel(std::max(1.0, pen.width) * s));
    // A dash and a third of it as the gap, as on every other surface.
    const DWORD dashes[2] = {static_cast<DWORD>(std::max(1L, std::lround(pen.dash * s))),
                             static_cast<DWORD>(std::max(1L, std::lround(pen.dash * s / 3)))};
    const bool dashed = pen.dash > 0;
    const auto style =
        static_cast<DWORD>(PS_GEOMETRIC | (dashed ? PS_USERSTYLE : PS_SOLID) | PS_ENDCAP_ROUND | PS_JOIN_ROUND);
    // With a dash, the user style alternates the two lengths, so dash 6 at 2 samples gives 12
    // pixels on and 4 off; without one, the pen is solid and takes no style array.
    HPEN gdiPen = ExtCreatePen(style, width, &colour, dashed ? 2 : 0, dashed ? dashes : nullptr);
    // A closed, unfilled shape still goes through Polygon, with the stock null brush, so only its
    // outline shows; only a brush made here is deleted afterwards.
    HBRUSH brush = filled ? CreateSolidBrush(ColourOf(pen.rgb)) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(m_dc, gdiPen);
    HGDIOBJ oldBrush = SelectObject(m_dc, brush);
    const int count = static_cast<int>(pixels.size());
    if (closed) {
        Polygon(m_dc, pixels.data(), count);
    } else {
        ::Polyline(m_dc, pixels.data(), count);
    }
    SelectObject(m_dc, oldBrush);
    SelectObject(m_dc, oldPen);
    if (filled) DeleteObject(brush);
    DeleteObject(gdiPen);
}

void GdiCanvas::Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
                     std::uint32_t rgb) {
    // The height given is that of a Chinese character, about the font's ascent: the em of a Song face.
    const int em = Pixel(height * m_samples);
    // Text whose em would be under one window pixel is skipped: height 12 at 2 samples gives an em
    // of 24 device pixels, while height 0.4 rounds to 1, which is under 2, and is dropped.
    if (em < m_samples) return;
    // GDI takes the angle in tenths of a degree for both the line's escapement and each glyph's
    // orientation, so 30° becomes 300.
    const int tenths = Pixel(angleDegrees * 10);
    HFONT font = CreateFontW(-em, 0, tenths, tenths, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS | CLIP_LH_ANGLES, ANTIALIASED_QUALITY, FF_DONTCARE, L"宋体");
    HGDIOBJ oldFont = SelectObject(m_dc, font);
    const UINT alignment = align == CanvasAlign::Left     ? TA_LEFT
                           : align == CanvasAlign::Centre ? TA_CENTER
                                                          : TA_RIGHT;
    // The point given is on the baseline, at the text's left end, centre or right end as align
    // asks; the current position is neither read nor moved.
    SetTextAlign(m_dc, alignment | TA_BASELINE | TA_NOUPDATECP);
    SetTextColor(m_dc, ColourOf(rgb));
    SetBkMode(m_dc, TRANSPARENT);
    const std::wstring wide = Wide(text);
    TextOutW(m_dc, Pixel(at.x * m_samples), Pixel(at.y * m_samples), wide.c_str(), static_cast<int>(wide.size()));
    SelectObject(m_dc, oldFont);
    DeleteObject(font);
}
