#pragma once

// Painting a dialog's window from its paint handler: valid only while the dialog handles a paint message.

class CDialog;
class Icon;
class PaintSurface;

class PaintContext {
  public:
    explicit PaintContext(CDialog& dialog);
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    // Fills the window with the background that an icon is drawn on.
    void EraseIconBackground();
    // Draws the icon at its size with its top-left corner at x, y (pixels of the window).
    void DrawIcon(int x, int y, const Icon& icon);

  private:
    CDialog& m_dialog;
    PaintSurface* m_surface;
};
