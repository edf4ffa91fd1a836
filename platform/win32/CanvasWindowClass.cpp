#include "CanvasWindowClass.h"

#include "SystemApi.h"

#include "DialogWindow.h"
#include "GdiCanvas.h"
#include "ScreenDensity.h"

namespace {

void Paint(HWND control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT client;
    GetClientRect(control, &client);
    HDC offscreen = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(offscreen, bitmap);
    FillRect(offscreen, &client, GetSysColorBrush(COLOR_WINDOW));
    const DialogWindow* window = DialogWindow::Of(GetParent(control));
    if (const CanvasPainter* painter = window != nullptr ? window->Painter(GetDlgCtrlID(control)) : nullptr) {
        GdiCanvas canvas(offscreen, client.right, client.bottom, WindowDpi(control) / 72.0);
        if (*painter) (*painter)(canvas);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, offscreen, 0, 0, SRCCOPY);
    SelectObject(offscreen, old);
    DeleteObject(bitmap);
    DeleteDC(offscreen);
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
