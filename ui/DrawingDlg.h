#pragma once

// 格栅间布置图: a window beside the main window that shows the chamber of the last calculated design to scale,
// fitted to the window's size, and follows each later calculation while it is open.

#include "ChamberDrawing.h"
#include "Dialog.h"
#include "Icon.h"
#include "ScreenDesign.h"

class CDrawingDlg final : public CDialog {
  public:
    explicit CDrawingDlg(CDialog* parent);

    // Opens the window, or brings it to the front, with the drawing of this design.
    void Open(const ScreenDesign& design);
    // Draws this design when the window is open; nothing otherwise.
    void Follow(const ScreenDesign& design);

  protected:
    const MessageMapBase* GetMessageMap() const override;
    bool OnInitDialog() override;

  private:
    void OnSize(int width, int height);

    DrawingModel m_model;
    Icon m_icon;
};
