#include "CanvasControl.h"

#include <QPainter>

#include "QtCanvas.h"

CanvasControl::CanvasControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills it all
}

void CanvasControl::SetPainter(CanvasPainter painter) {
    m_painter = std::move(painter);
    update();
}

void CanvasControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtCanvas canvas(painter, width(), height(), logicalDpiY() / 72.0);
    if (m_painter) {
        m_painter(canvas);
    } else {
        canvas.Fill(0xFFFFFF);
    }
}
