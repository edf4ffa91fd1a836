#include "VeltrumDlg.h"

#include <string>
#include <utility>

#include "Base64.h"
#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "DrawingFormat.h"
#include "DrawingPainter.h"
#include "DxfWriter.h"
#include "FileAccess.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "NumericFieldExchange.h"
#include "PaintContext.h"
#include "PicturePdf.h"
#include "RichDocument.h"
#include "SheetFormat.h"
#include "SheetInfoDlg.h"
#include "SheetRendering.h"
#include "SvgWriter.h"
#include "WinApp.h"
#include "resource.h"

namespace {

// The window's own command for the design file named on the command line, posted once the window is up.
constexpr unsigned kOpenStartFile = IDM_LAST_COMMAND + 1;

std::string Text(int stringId) {
    return CWinApp::Instance()->LoadString(stringId);
}

// The sheet's drawing for the documents that draw it themselves; none when the design cannot be drawn.
std::vector<DocumentPicture> SheetPictures(const CalculationSheetContents& sheet) {
    if (!sheet.drawing.cannotDraw.empty()) return {};
    for (const SheetBlock& block : sheet.document.blocks) {
        if (block.kind != SheetBlock::Kind::Picture) continue;
        const DrawingModel* model = &sheet.drawing;
        return {DocumentPicture{kSheetDrawingName, block.picture.widthMillimetres, block.picture.heightMillimetres,
                                [model](Canvas& canvas) { PaintDrawing(*model, canvas); }}};
    }
    return {};
}

// A4 with 20 mm margins, and "第 N 页 共 M 页" at the foot of every page.
PageLayout SheetPages() {
    return PageLayout{20, Text(IDS_SHEET_FOOTER)};
}

bool IsDesignFileName(const std::string& path) {
    constexpr std::string_view kExtension = ".veltrum";
    if (path.size() < kExtension.size()) return false;
    std::string tail = path.substr(path.size() - kExtension.size());
    for (char& c : tail) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return tail == kExtension;
}

}  // namespace

CAboutBox::CAboutBox() : CDialog(IDD_ABOUT) {}

CMainDlg::CMainDlg(CDialog* parent) : CDialog(IDD_MAIN, parent), m_hIcon(CWinApp::Instance()->LoadIcon(IDI_MAIN)) {
    m_open.Close();
}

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
                                .OnCommand(kOpenStartFile, &CMainDlg::OnOpenStartFile)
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
    m_caption = GetCaption();
    if (m_startFile) PostCommand(kOpenStartFile);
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
    const FieldTexts typed = InputFieldTexts();
    if (!UpdateData(true)) return false;
    CalculateDesign(m_design);
    UpdateData(false);
    m_open.Typed().Calculated(typed, InputFieldTexts());
    m_findingCues.Show(*this, CheckDesign(m_design));
    m_drawingWindow.Follow(m_design);
    return true;
}

void CMainDlg::OnViewDrawing() {
    if (Calculate()) m_drawingWindow.Open(m_design);
}

void CMainDlg::OnViewStudy() {
    m_studyWindow.Open();  // calculates first
}

namespace {

// What the program offers to make of the drawing and the sheet: where the platform lays out pages, PDF (and
// ODT) besides DXF, SVG and HTML.
struct OutputChoices {
    int drawingFilter;
    int drawingExtension;
    int sheetFilter;
    int sheetExtension;
    const char* sheetSuffix;
};

const OutputChoices& Choices() {
    static const OutputChoices withPages{IDS_DRAWING_FILTER, IDS_DRAWING_EXTENSION, IDS_SHEET_FILTER,
                                         IDS_SHEET_EXTENSION, "pdf"};
    static const OutputChoices withoutPages{IDS_DRAWING_FILTER_PLAIN, IDS_DRAWING_EXTENSION_PLAIN,
                                            IDS_SHEET_FILTER_WEB, IDS_SHEET_EXTENSION_WEB, "html"};
    return PlatformLaysOutPages() ? withPages : withoutPages;
}

// The name proposed for a file the window writes: the design file's name, or `fallback`, with `suffix`.
std::string ProposedName(const OpenDesign& open, std::string fallback, const std::string& suffix) {
    const std::string name = open.HasFile() ? FileNameOf(open.Path()) : std::move(fallback);
    return name.substr(0, name.rfind('.')) + "." + suffix;
}

}  // namespace

void CMainDlg::OnExportDrawing() {
    if (!Calculate()) return;
    const DrawingModel model = BuildChamberDrawing(m_design);
    if (!model.cannotDraw.empty()) return ShowMessageBox(WithArguments(Text(IDS_CANNOT_DRAW), {model.cannotDraw}));
    const std::string suggested =
        DocumentsFolder() + "/" + ProposedName(m_open, Text(IDS_DEFAULT_DRAWING_NAME), "dxf");
    const auto path =
        AskSaveFileName(Text(IDS_EXPORT_DRAWING_TITLE), Text(Choices().drawingFilter), suggested, "dxf");
    if (!path) return;
    const auto cannotExport = [&path](const std::string& reason) {
        ShowMessageBox(WithArguments(Text(IDS_CANNOT_EXPORT_DRAWING), {*path, reason}));
    };
    std::string bytes;
    DrawingFormat format = DrawingFormatOf(*path);
    if (format == DrawingFormat::Pdf && !PlatformLaysOutPages()) format = DrawingFormat::Unknown;
    switch (format) {
        case DrawingFormat::Dxf:
            bytes = WriteDxf(model);
            break;
        case DrawingFormat::Svg:
            bytes = WriteSvg(model);
            break;
        case DrawingFormat::Pdf: {
            // One page that prints the drawing at its scale, with a margin of 10 mm.
            const PageSize page = PageAtScale(model, 10);
            bytes = RenderPicturePdf(page.width, page.height, Text(IDS_EXPORT_DRAWING_TITLE),
                                     [&model](Canvas& canvas) { PaintDrawing(model, canvas); });
            break;
        }
        case DrawingFormat::Unknown:
            return cannotExport(Text(Choices().drawingExtension));
    }
    if (const auto failure = WriteFileAtomically(*path, bytes)) cannotExport(failure->reason);
}

void CMainDlg::OnOK() {
    OnCalculate();
}

void CMainDlg::OnCancel() {
    if (ConfirmDiscard()) EndDialog(IDCANCEL);
}

bool CMainDlg::OnQueryEndSession() {
    return ConfirmDiscard();
}

void CMainDlg::OnSheetInfo() {
    CSheetInfoDlg info(this, m_open.Sheet());
    if (info.DoModal() != IDOK) return;
    m_open.SetSheet(info.TitleBlock());
    UpdateCaption();
}

std::optional<CalculationSheetContents> CMainDlg::MakeSheet() {
    if (!Calculate()) return std::nullopt;
    return MakeCalculationSheet(m_design, m_open.Sheet(), TodayText());
}

void CMainDlg::OnSheetCopy() {
    const auto sheet = MakeSheet();
    if (!sheet) return;
    const auto copy = [&](const std::string& html) {
        if (const auto failure = CopyDocument(html, RenderSheetText(sheet->document)))
            ShowMessageBox(WithArguments(Text(IDS_CANNOT_COPY_SHEET), {*failure}));
    };
    if (!PlatformLaysOutPages()) return copy(SelfContainedSheetHtml(*sheet));
    // A word processor takes a pasted image from a data URI; the drawing goes as a PNG at 200 dots per inch.
    std::string source;
    if (const auto pictures = SheetPictures(*sheet); !pictures.empty()) {
        const DocumentPicture& p = pictures.front();
        const auto dots = [](double millimetres) { return static_cast<int>(millimetres * 200 / 25.4); };
        source = "data:image/png;base64," +
                 Base64(RenderPicturePng(p, dots(p.widthMillimetres), dots(p.heightMillimetres)));
    }
    copy(RenderSheetHtml(sheet->document, source));
}

void CMainDlg::OnSheetSave() {
    const auto sheet = MakeSheet();
    if (!sheet) return;
    const std::string name = ProposedName(m_open, Text(IDS_DEFAULT_SHEET_NAME), Choices().sheetSuffix);
    const auto path = AskSaveFileName(Text(IDS_SAVE_SHEET_TITLE), Text(Choices().sheetFilter),
                                      DocumentsFolder() + "/" + name, Choices().sheetSuffix);
    if (!path) return;
    const auto cannotSave = [&path](const std::string& reason) {
        ShowMessageBox(WithArguments(Text(IDS_CANNOT_SAVE_SHEET), {*path, reason}));
    };
    const std::string html = RenderSheetHtml(sheet->document, kSheetDrawingName);
    std::string bytes;
    SheetFormat format = SheetFormatOf(*path);
    if (format != SheetFormat::Html && !PlatformLaysOutPages()) format = SheetFormat::Unknown;
    switch (format) {
        case SheetFormat::Pdf:
            bytes = RenderDocumentPdf(html, SheetPictures(*sheet), SheetPages(), Text(IDS_SHEET_TITLE));
            break;
        case SheetFormat::Odt: {
            auto odt = RenderDocumentOdt(html, SheetPictures(*sheet));
            if (!odt) return cannotSave("OpenDocument 文件未能生成");
            bytes = std::move(*odt);
            break;
        }
        case SheetFormat::Html:
            bytes = SelfContainedSheetHtml(*sheet);
            break;
        case SheetFormat::Unknown:
            return cannotSave(Text(Choices().sheetExtension));
    }
    if (const auto failure = WriteFileAtomically(*path, bytes)) cannotSave(failure->reason);
}

void CMainDlg::OnSheetPrint() {
    if (!PlatformLaysOutPages()) return ShowMessageBox(Text(IDS_CANNOT_PRINT));
    const auto sheet = MakeSheet();
    if (!sheet) return;
    if (const auto failure = PrintDocument(RenderSheetHtml(sheet->document, kSheetDrawingName),
                                           SheetPictures(*sheet), SheetPages(), Text(IDS_PRINT_SHEET_TITLE)))
        ShowMessageBox(WithArguments(Text(IDS_CANNOT_PRINT_SHEET), {*failure}));
}

void CMainDlg::OnFileNew() {
    if (!ConfirmDiscard()) return;
    m_open.Close();
    ShowDefaults();
    UpdateCaption();
}

void CMainDlg::OnFileOpen() {
    if (!ConfirmDiscard()) return;
    const std::string folder = m_open.HasFile() ? FolderOf(m_open.Path()) : DocumentsFolder();
    if (const auto path = AskOpenFileName(Text(IDS_OPEN_TITLE), Text(IDS_DESIGN_FILTER), folder)) OpenFile(*path);
}

void CMainDlg::OnFileSave() {
    SaveDesign();
}

void CMainDlg::OnFileSaveAs() {
    SaveDesignAs();
}

void CMainDlg::OnOpenStartFile() {
    if (m_startFile) OpenFile(*std::exchange(m_startFile, std::nullopt));
}

void CMainDlg::OnEditChanged(unsigned) {
    UpdateCaption();
}

void CMainDlg::OnDropFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (!IsDesignFileName(file)) continue;
        if (ConfirmDiscard()) OpenFile(file);
        return;
    }
}

void CMainDlg::OpenFile(const std::string& path) {
    const auto cannotOpen = [&path](const std::string& reason) {
        ShowMessageBox(WithArguments(Text(IDS_CANNOT_OPEN_DESIGN), {path, reason}));
    };
    const auto bytes = ReadWholeFile(path, DesignFile::kMaxBytes);
    if (const auto* failure = std::get_if<FileFailure>(&bytes)) return cannotOpen(failure->reason);
    auto parsed = DesignFile::Parse(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<DesignFileError>(&parsed)) return cannotOpen(error->Describe());

    // A fresh record, so that results of the design before never show beside this one's inputs.
    ShowDefaults();
    DesignFile& file = std::get<DesignFile>(parsed);
    for (DesignMember member : DesignFileInputOrder()) SetItemText(FieldOf(member), file.InputText(member));
    m_open.Opened(path, std::move(file));
    UpdateCaption();
    OnCalculate();  // a text that is no number stays in its field and is reported
    UpdateCaption();
}

bool CMainDlg::SaveDesign() {
    return m_open.HasFile() ? SaveTo(m_open.Path()) : SaveDesignAs();
}

bool CMainDlg::SaveDesignAs() {
    const std::string suggested =
        m_open.HasFile() ? m_open.Path() : DocumentsFolder() + "/" + Text(IDS_DEFAULT_DESIGN_NAME);
    const auto path = AskSaveFileName(Text(IDS_SAVE_AS_TITLE), Text(IDS_DESIGN_FILTER), suggested, "veltrum");
    return path && SaveTo(*path);
}

bool CMainDlg::SaveTo(const std::string& path) {
    DesignFile design = m_open.ToSave(InputFieldTexts());
    if (const auto failure = WriteFileAtomically(path, design.Serialize())) {
        ShowMessageBox(WithArguments(Text(IDS_CANNOT_SAVE_DESIGN), {path, failure->reason}));
        return false;
    }
    m_open.Saved(path, std::move(design));
    UpdateCaption();
    return true;
}

bool CMainDlg::ConfirmDiscard() {
    // Without a file, what was typed over the defaults is just as much work to lose.
    if (!m_open.Modified(InputFieldTexts())) return true;
    const std::string name = m_open.HasFile() ? FileNameOf(m_open.Path()) : Text(IDS_UNTITLED_DESIGN);
    switch (AskToSaveChanges(WithArguments(Text(IDS_SAVE_CHANGES), {name}))) {
        case SaveChoice::Save:
            return SaveDesign();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            return false;
    }
    return false;
}

void CMainDlg::ShowDefaults() {
    m_design = ScreenDesign();
    UpdateData(false);
    m_findingCues.Show(*this, {});
    m_drawingWindow.Follow(m_design);
}

CMainDlg::FieldTexts CMainDlg::InputFieldTexts() const {
    FieldTexts texts;
    for (DesignMember member : DesignFileInputOrder()) {
        texts[static_cast<std::size_t>(member)] = GetItemText(FieldOf(member));
    }
    return texts;
}

void CMainDlg::UpdateCaption() {
    if (!m_open.HasFile()) return SetCaption(m_caption);
    std::string name = FileNameOf(m_open.Path());
    if (m_open.Modified(InputFieldTexts())) name += "*";
    SetCaption(WithArguments(Text(IDS_CAPTION_WITH_FILE), {m_caption, name}));
}
