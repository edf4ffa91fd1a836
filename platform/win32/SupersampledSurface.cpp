#include "SupersampledSurface.h"

#include <algorithm>
#include <vector>

namespace {

// Three samples a pixel each way give an edge ten levels between the line's colour and the paper's.
constexpr int kSamples = 3;
// The most a drawing's samples may take, in bytes: a maximised window at 200 % takes two samples each way.
constexpr long long kMostBytes = 64LL << 20;

HBITMAP TopDownBitmap(HDC dc, int width, int height, std::uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    *bits = static_cast<std::uint32_t*>(memory);
    return bitmap;
}

}  // namespace

SupersampledSurface::SupersampledSurface(int width, int height) : m_width(width), m_height(height) {
    m_samples = kSamples;
    while (m_samples > 1 && 4LL * width * height * m_samples * m_samples > kMostBytes) --m_samples;
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = TopDownBitmap(m_dc, width * m_samples, height * m_samples, &m_bits);
    if (m_bitmap != nullptr) m_old = SelectObject(m_dc, m_bitmap);
}

SupersampledSurface::~SupersampledSurface() {
    if (m_bitmap != nullptr) {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
    }
    DeleteDC(m_dc);
}

void SupersampledSurface::CopyTo(HDC window) const {
    if (m_bitmap == nullptr) return;
    GdiFlush();  // GDI's drawing is in the bits before they are read
    HDC dc = CreateCompatibleDC(nullptr);
    std::uint32_t* pixels = nullptr;
    HBITMAP averaged = TopDownBitmap(dc, m_width, m_height, &pixels);
    if (averaged == nullptr) {
        DeleteDC(dc);
        return;
    }
    const auto stride = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_samples);
    const auto samples = static_cast<unsigned>(m_samples);
    const unsigned count = samples * samples;
    std::vector<unsigned> sums(3 * static_cast<std::size_t>(m_width));
    for (int y = 0; y < m_height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (unsigned sy = 0; sy < samples; ++sy) {
            const std::uint32_t* row = m_bits + (static_cast<std::size_t>(y) * samples + sy) * stride;
            for (std::size_t x = 0; x < stride; ++x) {
                const std::uint32_t sample = row[x];
                unsigned* sum = &sums[3 * (x / samples)];
                sum[0] += (sample >> 16) & 0xFF;
                sum[1] += (sample >> 8) & 0xFF;
                sum[2] += sample & 0xFF;
            }
        }
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
        for (std::size_t x = 0; x < static_cast<std::size_t>(m_width); ++x) {
            const unsigned* sum = &sums[3 * x];
            // Rounded to the nearest level.
            out[x] = ((sum[0] + count / 2) / count) << 16 | ((sum[1] + count / 2) / count) << 8 |
                     ((sum[2] + count / 2) / count);
        }
    }
    HGDIOBJ old = SelectObject(dc, averaged);
    BitBlt(window, 0, 0, m_width, m_height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(averaged);
    DeleteDC(dc);
}
