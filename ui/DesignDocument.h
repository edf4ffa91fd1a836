#pragma once

// The design file that the main window holds, and everything the File menu does with it: new, open, save and
// save as, the question whether to save a changed design before it is replaced or closed, and the caption that
// names the file and marks it changed. The window's fields are its view: the document reads and writes their
// texts and asks the window to show the defaults and to calculate.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OpenDesign.h"

class CDialog;

class DesignDocument {
  public:
    using FieldTexts = OpenDesign::FieldTexts;

    // What the document asks of the window beside its fields' texts.
    struct WindowActions {
        std::function<void()> showDefaults;  // a fresh record, its fields and no findings
        std::function<void()> calculate;     // calculates what the fields show
    };

    DesignDocument(CDialog& window, WindowActions actions);

    // The window is up: its template's caption is the caption without a file.
    void Start();

    void New();
    // Asks for a design file to open, after the question whether to save what is there.
    void Open();
    // Opens a design file into the fields and calculates it; tells the user and changes nothing if it cannot.
    void OpenFile(const std::string& path);
    // Opens the first design file of those dropped on the window, after the question.
    void OpenDropped(const std::vector<std::string>& files);
    // Saves the design to its file, or asks for one; false when nothing was saved.
    bool Save();
    bool SaveAs();
    // True when what is on screen may be replaced: nothing unsaved, or the user saved or discarded it.
    bool ConfirmDiscard();
    // Names the file in the window's caption, with "*" while the fields differ from it.
    void UpdateCaption();

    // The fields' texts before a calculation rewrote them, so that a save keeps what was typed.
    FieldTexts ShownTexts() const;
    void Calculated(const FieldTexts& before);

    // The calculation sheet's title block, as 计算书信息 last left it.
    const SheetTitleBlock& Sheet() const { return m_open.Sheet(); }
    void SetSheet(SheetTitleBlock sheet);
    // The design file's name without its folder, if there is a file.
    std::optional<std::string> FileName() const;

  private:
    bool SaveTo(const std::string& path);

    CDialog& m_window;
    WindowActions m_actions;
    OpenDesign m_open;
    std::string m_caption;  // the template's caption, before a file's name
};
