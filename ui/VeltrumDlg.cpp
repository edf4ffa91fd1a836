#include "VeltrumDlg.h"

#include <string>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "NumericFieldExchange.h"
#include "PaintContext.h"
#include "WinApp.h"
#include "resource.h"

CAboutBox::CAboutBox() : CDialog(IDD_ABOUT) {}

CMainDlg::CMainDlg(CDialog* parent)
    : CDialog(IDD_MAIN, parent), m_hIcon(CWinApp::Instance()->LoadIcon(IDI_MAIN)) {}

CMainDlg::~CMainDlg() = default;

const MessageMapBase* CMainDlg::GetMessageMap() const {
    static const auto map = MessageMap<CMainDlg>()
                                .OnWindowMenu(&CMainDlg::OnWindowMenuCommand)
                                .OnPaint(&CMainDlg::OnPaint)
                                .OnClicked(IDC_CALCULATE, &CMainDlg::OnCalculate);
    return &map;
}

void CMainDlg::DoDataExchange(DataExchange& exchange) {
    NumericFieldExchange(exchange, m_design);
}

bool CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (WindowMenu* menu = GetWindowMenu()) {
        const std::string about = CWinApp::Instance()->LoadString(IDS_ABOUT_MENU);
        if (!about.empty()) {
            menu->AppendSeparator();
            menu->AppendItem(IDM_ABOUT, about);
        }
    }
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    return true;  // the first tab stop, the flow field, takes the focus
}

void CMainDlg::OnWindowMenuCommand(unsigned commandId) {
    if ((commandId & kWindowMenuCommandMask) == IDM_ABOUT) {
        CAboutBox about;
        about.DoModal();
    } else {
        DefaultWindowMenuCommand(commandId);
    }
}

void CMainDlg::OnPaint() {
    // Only something outside minimizes the window (it has no minimize box); otherwise the platform paints it.
    if (!IsMinimized()) return;
    PaintContext paint(*this);
    paint.EraseIconBackground();
    const int iconWidth = StandardIconSize();
    const int iconHeight = StandardIconSize();
    const int x = (ClientWidth() - iconWidth + 1) / 2;
    const int y = (ClientHeight() - iconHeight + 1) / 2;
    paint.DrawIcon(x, y, m_hIcon);
}

void CMainDlg::OnCalculate() {
    // A rejected field has been reported and focused; calculating anyway and rewriting the fields would replace
    // what the user typed there and in every later field.
    if (!UpdateData(true)) return;
    CalculateDesign(m_design);
    UpdateData(false);
    m_findingCues.Show(*this, CheckDesign(m_design));
}

void CMainDlg::OnOK() {
    OnCalculate();
}
