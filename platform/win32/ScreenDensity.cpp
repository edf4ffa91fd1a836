#include "ScreenDensity.h"

#include "SystemLibrary.h"
#include "res/DoubleDensity.h"

namespace {

// The one density of the whole screen, which the system's metrics and a screen's device context follow.
UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kStandardDpi;
}

}  // namespace

UINT WindowDpi(HWND window) {
    // From Windows 10 on; before it, the system's one density.
    static auto* const forWindow = LibraryFunction<decltype(GetDpiForWindow)>(L"user32.dll", "GetDpiForWindow");
    if (forWindow != nullptr && window != nullptr) {
        if (const UINT dpi = forWindow(window); dpi != 0) return dpi;
    }
    return SystemDpi();
}

int SystemMetricAt(int index, UINT dpi) {
    static auto* const forDpi =
        LibraryFunction<decltype(GetSystemMetricsForDpi)>(L"user32.dll", "GetSystemMetricsForDpi");
    if (forDpi != nullptr) return forDpi(index, dpi);
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

int PixelsAt(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), static_cast<int>(kStandardDpi));
}

int PointsToPixels(int points, UINT dpi) {
    return MulDiv(points, static_cast<int>(dpi), 72);
}

LOGFONTW StatusFontAt(UINT dpi) {
    static auto* const forDpi =
        LibraryFunction<decltype(SystemParametersInfoForDpi)>(L"user32.dll", "SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi != nullptr && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfStatusFont;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfStatusFont.lfHeight =
        MulDiv(metrics.lfStatusFont.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return metrics.lfStatusFont;
}

bool TakesDoubleDensity(UINT dpi) {
    return dpi * 2 >= kStandardDpi * 3;
}

int PictureResourceAt(int resourceId, LPCWSTR type, UINT dpi) {
    const int doubled = resourceId + DOUBLE_DENSITY_ID_OFFSET;
    if (TakesDoubleDensity(dpi) && FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(doubled), type))
        return doubled;
    return resourceId;
}
