#include "VeltrumDlg.h"

#include <string>
#include <utility>

#include "ChamberDrawing.h"
#include "CleaningChoiceText.h"
#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "DrawingExport.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "NumericFieldExchange.h"
#include "PaintContext.h"
#include "SheetExport.h"
#include "SheetInfoDlg.h"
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
                                .OnClicked(IDC_CALCULATE, &CMainDlg::OnCalculate)
                                .OnCommand(IDM_FILE_NEW, &CMainDlg::OnFileNew)
                                .OnCommand(IDM_FILE_OPEN, &CMainDlg::OnFileOpen)
                                .OnCommand(IDM_FILE_SAVE, &CMainDlg::OnFileSave)
                                .OnCommand(IDM_FILE_SAVE_AS, &CMainDlg::OnFileSaveAs)
                                .OnCommand(IDM_FILE_EXIT, &CMainDlg::OnCancel)
                                .OnCommand(IDM_DRAWING_EXPORT, &CMainDlg::OnExportDrawing)
                                .OnCommand(IDM_VIEW_DRAWING, &CMainDlg::OnViewDrawing)
                                .OnCommand(IDM_VIEW_STUDY, &CMainDlg::OnViewStudy)
                                .OnCommand(IDM_SHEET_INFO, &CMainDlg::OnSheetInfo)
                                .OnCommand(IDM_SHEET_COPY, &CMainDlg::OnSheetCopy)
                                .OnCommand(IDM_SHEET_SAVE, &CMainDlg::OnSheetSave)
                                .OnCommand(IDM_SHEET_PRINT, &CMainDlg::OnSheetPrint)
                                .OnCommand(IDM_HELP_ABOUT, &CMainDlg::OnAbout)
                                .OnCommand(IDM_OPEN_START_FILE, &CMainDlg::OnOpenStartFile)
                                .OnEditChanged(&CMainDlg::OnEditChanged)
                                .OnDropFiles(&CMainDlg::OnDropFiles);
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
    m_document.Start();
    if (m_startFile) PostCommand(IDM_OPEN_START_FILE);
    return true;  // the first tab stop, the flow field, takes the focus
}

void CMainDlg::OnWindowMenuCommand(unsigned commandId) {
    if ((commandId & kWindowMenuCommandMask) == IDM_ABOUT) {
        OnAbout();
    } else {
        DefaultWindowMenuCommand(commandId);
    }
}

void CMainDlg::OnAbout() {
    CAboutBox about;
    about.DoModal();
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
    Calculate();
}

bool CMainDlg::Calculate() {
    // A rejected field has been reported and focused; calculating anyway and rewriting the fields would replace
    // what the user typed there and in every later field.
    const DesignDocument::FieldTexts typed = m_document.ShownTexts();
    if (!UpdateData(true)) return false;
    CalculateDesign(m_design);
    UpdateData(false);
    m_document.Calculated(typed);
    m_calculated = true;
    ShowCues();
    m_drawingWindow.Follow(m_design);
    return true;
}

void CMainDlg::OnViewDrawing() {
    if (Calculate()) m_drawingWindow.Open(m_design);
}

void CMainDlg::OnViewStudy() {
    m_studyWindow.Open();  // calculates first
}

void CMainDlg::OnExportDrawing() {
    if (!Calculate()) return;
    DrawingExportSource source{BuildChamberDrawing(m_design), m_document.Sheet()};
    if (!source.model.cannotDraw.empty())
        return ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_DRAW), {source.model.cannotDraw}));
    ExportDrawing(source, m_document.FileName());
}

void CMainDlg::OnOK() {
    OnCalculate();
}

void CMainDlg::OnCancel() {
    if (m_document.ConfirmDiscard()) EndDialog(IDCANCEL);
}

bool CMainDlg::OnQueryEndSession() {
    return m_document.ConfirmDiscard();
}

void CMainDlg::OnSheetInfo() {
    CSheetInfoDlg info(this, m_document.Sheet());
    if (info.DoModal() != IDOK) return;
    m_document.SetSheet(info.TitleBlock());
    // The screens at work and the cleaning method decide what the checks ask of the last calculation.
    if (m_calculated) ShowCues();
}

void CMainDlg::ShowCues() {
    m_findingCues.Show(*this, CheckDesign(CheckedWithTitleBlock(m_design, m_document.Sheet())));
}

std::optional<CalculationSheetContents> CMainDlg::MakeSheet() {
    if (!Calculate()) return std::nullopt;
    return MakeCalculationSheet(m_design, m_document.Sheet(), TodayText());
}

void CMainDlg::OnSheetCopy() {
    if (const auto sheet = MakeSheet()) CopySheet(*sheet);
}

void CMainDlg::OnSheetSave() {
    if (const auto sheet = MakeSheet()) SaveSheet(*sheet, m_document.FileName());
}

void CMainDlg::OnSheetPrint() {
    if (const auto sheet = MakeSheet()) PrintSheet(*sheet);
}

void CMainDlg::OnFileNew() {
    m_document.New();
}

void CMainDlg::OnFileOpen() {
    m_document.Open();
}

void CMainDlg::OnFileSave() {
    m_document.Save();
}

void CMainDlg::OnFileSaveAs() {
    m_document.SaveAs();
}

void CMainDlg::OnOpenStartFile() {
    if (m_startFile) m_document.OpenFile(*std::exchange(m_startFile, std::nullopt));
}

void CMainDlg::OnEditChanged(unsigned) {
    m_document.UpdateCaption();
}

void CMainDlg::OnDropFiles(const std::vector<std::string>& files) {
    m_document.OpenDropped(files);
}

void CMainDlg::ShowDefaults() {
    m_design = ScreenDesign();
    UpdateData(false);
    m_calculated = false;
    m_findingCues.Show(*this, {});
    m_drawingWindow.Follow(m_design);
}
