#include "PaintContext.h"

#include <QPainter>
#include <QWidget>

#include "Controls.h"
#include "Dialog.h"
#include "DialogWindow.h"
#include "PaintSurface.h"

PaintContext::PaintContext(CDialog& dialog) : m_dialog(dialog), m_surface(dialog.m_paint) {}

void PaintContext::EraseIconBackground() {
    DialogWindow* window = m_dialog.Window();
    if (m_surface == nullptr || window == nullptr) return;
    m_surface->painter.fillRect(window->rect(), window->palette().window());
}

void PaintContext::DrawIcon(int x, int y, const Icon& icon) {
    if (m_surface != nullptr) DrawIconImage(m_surface->painter, QPoint(x, y), icon);
}
