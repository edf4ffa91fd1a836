#pragma once

// The density a window is drawn at, in dots per inch (96 at 100 %), and what follows from it: the system's
// metrics, fonts in points, and whether pictures take their renderings at twice the size.

#include "SystemApi.h"

inline constexpr UINT kStandardDpi = 96;

// The density of the monitor the window is on, as the system gives it to a program aware of each monitor's
// density; the system's density where the system knows only that.
UINT WindowDpi(HWND window);
// A system metric (SM_CXICON, SM_CYCAPTION …) at this density.
int SystemMetricAt(int index, UINT dpi);
// Pixels at this density for a length given at 96 dpi, or for points (72 to the inch).
int PixelsAt(int pixelsAt96, UINT dpi);
int PointsToPixels(int points, UINT dpi);
// The font of status texts and tooltips at this density.
LOGFONTW StatusFontAt(UINT dpi);
// From 150 % up a picture shows its rendering at twice the size, where the resources hold one.
bool TakesDoubleDensity(UINT dpi);
// The resource id of the rendering to show at this density: the double-density one from 150 % up where the
// resources hold one of this type, else the picture's own.
int PictureResourceAt(int resourceId, LPCWSTR type, UINT dpi);
