#pragma once

class QPainter;

// What a dialog's paint handler draws on: the window's painter, translated to its client area.
class PaintSurface {
  public:
    explicit PaintSurface(QPainter& onto) : painter(onto) {}
    QPainter& painter;
};
