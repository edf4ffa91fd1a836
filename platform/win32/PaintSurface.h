#pragma once

#include "SystemApi.h"

// What a dialog's paint handler draws on: the window's device context between BeginPaint and EndPaint.
class PaintSurface {
  public:
    HDC dc;
    HWND window;
};
