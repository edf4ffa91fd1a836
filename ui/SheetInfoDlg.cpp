#include "SheetInfoDlg.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CleaningChoiceText.h"
#include "ScreenCountField.h"
#include "resource.h"

namespace {

struct TitleField {
    int controlId;
    std::string SheetTitleBlock::*text;
};

constexpr TitleField kFields[] = {
    {IDC_SHEET_PROJECT, &SheetTitleBlock::project},
    {IDC_SHEET_STRUCTURE, &SheetTitleBlock::structure},
    {IDC_SHEET_CALCULATED_BY, &SheetTitleBlock::calculatedBy},
    {IDC_SHEET_CHECKED_BY, &SheetTitleBlock::checkedBy},
    {IDC_SHEET_WORKING_SCREENS, &SheetTitleBlock::workingScreens},
    {IDC_SHEET_STANDBY_SCREENS, &SheetTitleBlock::standbyScreens},
};

// The fields that hold a count, which must be a whole number in its range before the dialog closes.
struct CountField {
    int controlId;
    const ScreenCountField& (*count)();
};

constexpr CountField kCounts[] = {
    {IDC_SHEET_WORKING_SCREENS, WorkingScreensField},
    {IDC_SHEET_STANDBY_SCREENS, StandbyScreensField},
};

}  // namespace

CSheetInfoDlg::CSheetInfoDlg(CDialog* parent, SheetTitleBlock titleBlock)
    : CDialog(IDD_SHEET_INFO, parent), m_titleBlock(std::move(titleBlock)) {}

bool CSheetInfoDlg::OnInitDialog() {
    std::vector<std::string> names;
    for (const CleaningChoiceName& entry : kCleaningChoices) names.emplace_back(entry.name);
    SetListItems(IDC_SHEET_CLEANING, names);
    return CDialog::OnInitDialog();
}

void CSheetInfoDlg::DoDataExchange(DataExchange& exchange) {
    if (exchange.FromFields()) {
        SheetTitleBlock read;
        for (const TitleField& field : kFields) {
            const auto text = exchange.FieldText(field.controlId);
            if (!text) return;
            read.*field.text = *text;
        }
        for (const CountField& field : kCounts) {
            const ScreenCountField& count = field.count();
            if (!ReadCount(count, read.*count.text))
                return exchange.RejectText(field.controlId, CountProblem(count));
        }
        // A method the file named that this version does not know stays as it was unless another is chosen.
        const int chosen = GetListSelection(IDC_SHEET_CLEANING);
        const std::optional<CleaningChoice> before = ReadCleaningChoice(m_titleBlock.cleaningMethod);
        const CleaningChoice shown = before.value_or(CleaningChoice::Auto);
        read.cleaningMethod = m_titleBlock.cleaningMethod;
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < kCleaningChoices.size() &&
            (before || kCleaningChoices[static_cast<std::size_t>(chosen)].choice != shown))
            read.cleaningMethod = kCleaningChoices[static_cast<std::size_t>(chosen)].key;
        m_titleBlock = std::move(read);
    } else {
        for (const TitleField& field : kFields) exchange.SetFieldText(field.controlId, m_titleBlock.*field.text);
        const CleaningChoice choice =
            ReadCleaningChoice(m_titleBlock.cleaningMethod).value_or(CleaningChoice::Auto);
        for (std::size_t i = 0; i < kCleaningChoices.size(); ++i)
            if (kCleaningChoices[i].choice == choice) SetListSelection(IDC_SHEET_CLEANING, static_cast<int>(i));
    }
}
