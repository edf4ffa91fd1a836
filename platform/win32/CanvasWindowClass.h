#pragma once

// The platform's drawing control, window class "DrawingCanvas" in a dialog template: its dialog's painter draws
// it on a canvas in the control's pixels at the window's density, antialiased, through an offscreen bitmap so that
// it never flickers.

// Registers the class once for the process; false when the system refuses it.
bool RegisterCanvasWindowClass();
