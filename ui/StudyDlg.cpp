#include "StudyDlg.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DrawingPainter.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "NumericText.h"
#include "StudyChart.h"
#include "StudyExport.h"
#include "StudyTexts.h"
#include "WinApp.h"
#include "resource.h"

namespace {

// The inputs in the list, in the member table's order (the design file's, not the window's layout).
const std::array<DesignMember, kInputCount>& ListedInputs() {
    return kInputsInOrder;
}

// "栅条间隙（e）": the input's name with its symbol, as a field names it.
std::string ListText(DesignMember input) {
    const DesignMemberInfo& info = InfoOf(input);
    return std::string(info.name) + "（" + std::string(info.symbol) + "）";
}

// The layout of the window in dialog units, as the template places it: the row of controls on top, the line of
// text at the bottom, the chart between them.
constexpr int kTopRow = 27;
constexpr int kTextLine = 16;
constexpr int kMargin = 7;
constexpr int kTextHeight = 10;
constexpr int kButtonWidth = 50;
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 15;

}  // namespace

CStudyDlg::CStudyDlg(CDialog* parent, Calculator calculate)
    : CDialog(IDD_STUDY, parent),
      m_calculate(std::move(calculate)),
      m_icon(CWinApp::Instance()->LoadIcon(IDI_MAIN)) {}

const MessageMapBase* CStudyDlg::GetMessageMap() const {
    static const auto map = MessageMap<CStudyDlg>()
                                .OnSize(&CStudyDlg::OnSize)
                                .OnSelectionChanged(&CStudyDlg::OnSelectionChanged)
                                .OnClicked(IDC_STUDY_RUN, &CStudyDlg::OnRun)
                                .OnClicked(IDC_STUDY_EXPORT, &CStudyDlg::OnExport);
    return &map;
}

void CStudyDlg::Open() {
    const std::optional<ScreenDesign> design = m_calculate();
    if (!design) return;
    m_design = *design;
    if (!HasWindow()) {
        Create();  // OnInitDialog studies
        return;
    }
    Create();  // to the front
    Study();
}

bool CStudyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_icon, true);
    SetIcon(m_icon, false);
    std::vector<std::string> items;
    for (DesignMember input : ListedInputs()) items.push_back(ListText(input));
    SetListItems(IDC_STUDY_INPUT, items);
    const auto& inputs = ListedInputs();
    SetListSelection(IDC_STUDY_INPUT,
                     static_cast<int>(std::find(inputs.begin(), inputs.end(), m_input) - inputs.begin()));
    SetCanvasPainter(IDC_STUDY_CHART, [this](Canvas& canvas) { PaintDrawing(m_chart, canvas); });
    ShowDefaultSpan();
    Study();
    return true;
}

void CStudyDlg::DoDataExchange(DataExchange& exchange) {
    const std::pair<int, double*> fields[] = {{IDC_STUDY_FROM, &m_from}, {IDC_STUDY_TO, &m_to}};
    for (const auto& [controlId, value] : fields) {
        if (!exchange.FromFields()) {
            exchange.SetFieldText(controlId, FormatNumber(*value, 15));
            continue;
        }
        const std::optional<std::string> text = exchange.FieldText(controlId);
        if (!text) return;
        const std::optional<double> number = ParseNumber(*text);
        if (!number) return exchange.RejectNumber(controlId);
        *value = *number;
    }
}

void CStudyDlg::OnOK() {
    OnRun();
}

void CStudyDlg::OnSize(int width, int height) {
    const PixelRect top = MapDialogRect(kMargin, kButtonTop, kButtonWidth, kButtonHeight);
    const int chartTop = MapDialogRect(0, 0, 0, kTopRow).height;
    const int lineHeight = MapDialogRect(0, 0, 0, kTextLine).height;
    const PixelRect text = MapDialogRect(kMargin, 3, 0, kTextHeight);
    MoveControl(IDC_STUDY_EXPORT, width - top.x - top.width, top.y, top.width, top.height);
    MoveControl(IDC_STUDY_CHART, 0, chartTop, width, std::max(0, height - chartTop - lineHeight));
    MoveControl(IDC_STUDY_RESULT, text.x, height - lineHeight + text.y, std::max(0, width - 2 * text.x),
                text.height);
}

void CStudyDlg::OnSelectionChanged(unsigned controlId) {
    if (controlId != IDC_STUDY_INPUT) return;
    const int chosen = GetListSelection(IDC_STUDY_INPUT);
    if (chosen < 0 || chosen >= static_cast<int>(ListedInputs().size())) return;
    m_input = ListedInputs()[static_cast<std::size_t>(chosen)];
    ShowDefaultSpan();
    Study();
}

void CStudyDlg::OnRun() {
    const std::optional<ScreenDesign> design = m_calculate();
    if (!design) return;
    m_design = *design;
    if (!UpdateData(true)) return;  // the platform's message, the field selected
    if (!(m_from < m_to)) return ShowMessageBox(ResourceText(IDS_STUDY_SPAN));
    Study();
}

void CStudyDlg::ShowDefaultSpan() {
    const StudySpan span = DefaultStudySpan(m_design, m_input);
    m_from = span.from;
    m_to = span.to;
    UpdateData(false);
}

void CStudyDlg::Study() {
    m_study = RunParameterStudy(m_design, m_input, m_from, m_to);
    m_chart = BuildStudyChart(m_study, ValueOf(m_design, m_input));
    SetItemText(IDC_STUDY_RESULT, m_study.points.empty() ? m_chart.cannotDraw : FeasibleRangeText(m_study));
    RepaintControl(IDC_STUDY_CHART);
}

void CStudyDlg::OnExport() {
    if (m_study.points.empty()) return ShowMessageBox(ResourceText(IDS_NOTHING_TO_EXPORT));
    ExportStudy({m_study, m_chart});
}
