#include "PaintContext.h"

#include <QPainter>
#include <QWidget>

#include "Controls.h"
#include "Dialog.h"

PaintContext::PaintContext(CDialog& dialog) : m_dialog(dialog), m_painter(dialog.m_painter) {}

void PaintContext::EraseIconBackground() {
    if (m_painter == nullptr || m_dialog.Widget() == nullptr) return;
    m_painter->fillRect(m_dialog.Widget()->rect(), m_dialog.Widget()->palette().window());
}

void PaintContext::DrawIcon(int x, int y, const Icon& icon) {
    if (m_painter != nullptr) DrawIconImage(*m_painter, QPoint(x, y), icon);
}
