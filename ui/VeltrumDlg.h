#pragma once

// Veltrum's two windows: the main window, with the fourteen inputs, the sketch and the eleven results, and the
// About box that its window menu opens.

#include "Dialog.h"
#include "FindingCues.h"
#include "Icon.h"
#include "ScreenDesign.h"

class CAboutBox final : public CDialog {
  public:
    CAboutBox();
};

class CMainDlg final : public CDialog {
  public:
    explicit CMainDlg(CDialog* parent = nullptr);
    ~CMainDlg() override;

    const ScreenDesign& Design() const { return m_design; }

  protected:
    const MessageMapBase* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    // Enter, wherever the focus is, calculates: the window has no OK button, and closing on Enter would lose
    // every input.
    void OnOK() override;

  private:
    void OnWindowMenuCommand(unsigned commandId);
    void OnPaint();
    void OnCalculate();

    ScreenDesign m_design;
    FindingCues m_findingCues;  // what the fields show of the last calculation's design checks
    Icon m_hIcon;               // the 32 x 32 icon, for the window and for painting it while minimized
};
