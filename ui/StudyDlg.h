#pragma once

// 参数分析: a window beside the main window that sweeps one input of the main window's design between two
// values and shows how the results move, where every design check is met, and the line of text that says so.
// Each study calculates the main window first, so it studies what the fields hold.

#include <functional>
#include <optional>

#include "Dialog.h"
#include "DrawingModel.h"
#include "Icon.h"
#include "ParameterStudy.h"
#include "ScreenDesign.h"

class CStudyDlg final : public CDialog {
  public:
    // Calculates the main window's fields and gives the design; nothing when a field holds no number, which the
    // main window has reported.
    using Calculator = std::function<std::optional<ScreenDesign>()>;

    CStudyDlg(CDialog* parent, Calculator calculate);

    // Calculates, then opens the window (or brings it to the front) and studies the chosen input.
    void Open();

  protected:
    const MessageMapBase* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    // Enter anywhere studies; the window has no OK button.
    void OnOK() override;

  private:
    void OnSize(int width, int height);
    void OnSelectionChanged(unsigned controlId);
    void OnRun();
    void OnExport();
    // The chosen input's span for the design: 从 and 到 as the study starts them.
    void ShowDefaultSpan();
    // Studies the design over 从—到 and shows the chart and its line of text.
    void Study();

    Calculator m_calculate;
    ScreenDesign m_design;
    DesignMember m_input = DesignMember::ScreenVelocity;
    double m_from = 0;
    double m_to = 0;
    ParameterStudy m_study;
    DrawingModel m_chart;
    Icon m_icon;
};
