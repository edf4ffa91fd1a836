#pragma once

// The platform's drawing control, class "DrawingCanvas" in a dialog template: a surface that its dialog paints
// vector pictures on. Antialiased and drawn at the screen's own density, so it stays crisp at any scale factor.

#include <QWidget>

#include "Canvas.h"

class CanvasControl final : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasControl(QWidget* parent);

    void SetPainter(CanvasPainter painter);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CanvasPainter m_painter;
};
