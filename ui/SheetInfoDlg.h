#pragma once

// 计算书信息: the four texts of the calculation sheet's title block, the counts of screens at work and on
// standby and the cleaning method (自动, 机械清除 or 人工清除), edited in a small modal dialog that takes a count
// only as a whole number in its range.

#include "Dialog.h"
#include "SheetTitleBlock.h"

class CSheetInfoDlg final : public CDialog {
  public:
    CSheetInfoDlg(CDialog* parent, SheetTitleBlock titleBlock);
    // What the fields held when OK closed the dialog; the texts given, otherwise.
    const SheetTitleBlock& TitleBlock() const { return m_titleBlock; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;

  private:
    SheetTitleBlock m_titleBlock;
};
