#include "PaintContext.h"

#include "Dialog.h"
#include "IconImages.h"
#include "PaintSurface.h"
#include "ScreenDensity.h"

PaintContext::PaintContext(CDialog& dialog) : m_dialog(dialog), m_surface(dialog.m_paint) {}

void PaintContext::EraseIconBackground() {
    if (m_surface == nullptr) return;
    RECT client;
    GetClientRect(m_surface->window, &client);
    FillRect(m_surface->dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

void PaintContext::DrawIcon(int x, int y, const Icon& icon) {
    if (m_surface != nullptr && !icon.IsNull())
        DrawIconEx(m_surface->dc, x, y, IconHandle(icon, WindowDpi(m_surface->window), true), 0, 0, 0, nullptr,
                   DI_NORMAL);
}
