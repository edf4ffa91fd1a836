#include "CanvasWindowClass.h"

#include "SystemApi.h"

#include "DialogWindow.h"
#include "GdiCanvas.h"
#include "SupersampledSurface.h"

namespace {

void Paint(HWND control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT client;
    GetClientRect(control, &client);
    SupersampledSurface surface(client.right, client.bottom);
    if (HDC offscreen = client.right > 0 && client.bottom > 0 ? surface.Dc() : nullptr) {
        const int samples = surface.Samples();
        const RECT all{0, 0, client.right * samples, client.bottom * samples};
        FillRect(offscreen, &all, GetSysColorBrush(COLOR_WINDOW));
        const DialogWindow* window = DialogWindow::Of(GetParent(control));
        if (const CanvasPainter* painter = window != nullptr ? window->Painter(GetDlgCtrlID(control)) : nullptr) {
            GdiCanvas canvas(offscreen, client.right, client.bottom, window->Density().Dpi() / 72.0, samples);
            if (*painter) (*painter)(canvas);
        }
        surface.CopyTo(dc);
    }
    EndPaint(control, &paint);
}

LRESULT CALLBACK CanvasProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(control);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers all of it
        case WM_SIZE:
            InvalidateRect(control, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(control, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterCanvasWindowClass() {
    static const bool registered = [] {
        WNDCLASSW canvas{};
        canvas.style = CS_HREDRAW | CS_VREDRAW;
        canvas.lpfnWndProc = &CanvasProcedure;
        canvas.hInstance = GetModuleHandleW(nullptr);
        canvas.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
        canvas.lpszClassName = L"DrawingCanvas";
        return RegisterClassW(&canvas) != 0;
    }();
    return registered;
}
