#include "DrawingDlg.h"

#include "DrawingPainter.h"
#include "WinApp.h"
#include "resource.h"

CDrawingDlg::CDrawingDlg(CDialog* parent)
    : CDialog(IDD_DRAWING, parent), m_icon(CWinApp::Instance()->LoadIcon(IDI_MAIN)) {}

const MessageMapBase* CDrawingDlg::GetMessageMap() const {
    static const auto map = MessageMap<CDrawingDlg>().OnSize(&CDrawingDlg::OnSize);
    return &map;
}

bool CDrawingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_icon, true);
    SetIcon(m_icon, false);
    SetCanvasPainter(IDC_DRAWING, [this](Canvas& canvas) { PaintDrawing(m_model, canvas); });
    return true;
}

void CDrawingDlg::Open(const ScreenDesign& design) {
    m_model = BuildChamberDrawing(design);
    if (HasWindow()) RepaintControl(IDC_DRAWING);
    Create();
}

void CDrawingDlg::Follow(const ScreenDesign& design) {
    if (!HasWindow()) return;
    m_model = BuildChamberDrawing(design);
    RepaintControl(IDC_DRAWING);
}

void CDrawingDlg::OnSize(int width, int height) {
    // The drawing fills the window.
    MoveControl(IDC_DRAWING, 0, 0, width, height);
}
