#pragma once

// Veltrum's two windows: the main window, with the fourteen inputs, the sketch and the eleven results, its menu
// bar and its design file, and the About box that its window menu and its Help menu open. The main window
// conducts: its design document keeps the file, the sheet's and the drawing's exports write the files.

#include <optional>
#include <string>
#include <vector>

#include "DesignDocument.h"
#include "Dialog.h"
#include "DrawingDlg.h"
#include "FindingCues.h"
#include "Icon.h"
#include "ScreenDesign.h"
#include "SheetContents.h"
#include "StudyDlg.h"

class CAboutBox final : public CDialog {
  public:
    CAboutBox();
};

class CMainDlg final : public CDialog {
  public:
    explicit CMainDlg(CDialog* parent = nullptr);
    ~CMainDlg() override;

    const ScreenDesign& Design() const { return m_design; }
    // A design file to open as soon as the window is up.
    void OpenOnStart(std::string path) { m_startFile = std::move(path); }

  protected:
    const MessageMapBase* GetMessageMap() const override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    // Enter, wherever the focus is, calculates: the window has no OK button, and closing on Enter would lose
    // every input.
    void OnOK() override;
    // Escape, the close box, Alt+F4 and 退出: with a changed design file, first the question whether to save.
    void OnCancel() override;
    // A log-off or shut-down: the same question as closing, whose 取消 refuses the end of the session.
    bool OnQueryEndSession() override;

  private:
    void OnWindowMenuCommand(unsigned commandId);
    void OnPaint();
    void OnCalculate();
    // Reads the fields and calculates; false, with the field reported, when one holds no number.
    bool Calculate();
    // The design checks of the last calculation on the fields, with the title block's screens and method.
    void ShowCues();
    void OnViewDrawing();
    void OnViewStudy();
    void OnExportDrawing();
    void OnSheetInfo();
    void OnSheetCopy();
    void OnSheetSave();
    void OnSheetPrint();
    // The calculation sheet of the fields on screen, calculated first; nothing when a field holds no number.
    std::optional<CalculationSheetContents> MakeSheet();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnAbout();
    void OnOpenStartFile();
    void OnEditChanged(unsigned controlId);
    void OnDropFiles(const std::vector<std::string>& files);
    // A fresh record in the fields, with no findings, and the drawing window following it.
    void ShowDefaults();

    ScreenDesign m_design;
    Icon m_hIcon;               // the 32 x 32 icon, for the window and for painting it while minimized
    FindingCues m_findingCues;  // what the fields show of the last calculation's design checks
    bool m_calculated = false;  // whether the record holds a calculation of the fields, since new or open
    DesignDocument m_document{*this, {[this] { ShowDefaults(); }, [this] { OnCalculate(); }}};
    std::optional<std::string> m_startFile;
    CDrawingDlg m_drawingWindow{this};
    CStudyDlg m_studyWindow{this, [this]() -> std::optional<ScreenDesign> {
                                if (!Calculate()) return std::nullopt;
                                return m_design;
                            }};
};
