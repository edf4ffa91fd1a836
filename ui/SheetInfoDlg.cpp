#include "SheetInfoDlg.h"

#include <utility>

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
};

}  // namespace

CSheetInfoDlg::CSheetInfoDlg(CDialog* parent, SheetTitleBlock titleBlock)
    : CDialog(IDD_SHEET_INFO, parent), m_titleBlock(std::move(titleBlock)) {}

void CSheetInfoDlg::DoDataExchange(DataExchange& exchange) {
    if (exchange.FromFields()) {
        SheetTitleBlock read;
        for (const TitleField& field : kFields) {
            const auto text = exchange.FieldText(field.controlId);
            if (!text) return;
            read.*field.text = *text;
        }
        m_titleBlock = std::move(read);
    } else {
        for (const TitleField& field : kFields) exchange.SetFieldText(field.controlId, m_titleBlock.*field.text);
    }
}
