#pragma once

// The design file that the main window holds, if any: where it is, what it held when it was last opened or
// saved, and what the engineer typed since. The window asks it whether its inputs differ from the file and
// what to write on a save.

#include <optional>
#include <string>

#include "DesignFile.h"
#include "TypedInputTexts.h"

class OpenDesign {
  public:
    using FieldTexts = TypedInputTexts::Texts;

    // No file: the defaults, as a fresh window shows them.
    void Close();
    // A file was opened from `path`; the fields are about to show its texts.
    void Opened(std::string path, DesignFile file);
    // The design was saved to `path` as `file`; the fields show what they showed.
    void Saved(std::string path, DesignFile file);

    bool HasFile() const { return m_path.has_value(); }
    const std::string& Path() const { return *m_path; }
    const DesignFile& File() const { return m_file; }
    TypedInputTexts& Typed() { return m_typed; }
    // The calculation sheet's title block as it stands: the file's, or what 计算书信息 made of it since.
    const SheetTitleBlock& Sheet() const { return m_sheet; }
    void SetSheet(SheetTitleBlock sheet) { m_sheet = std::move(sheet); }

    // The design to write, given what the fields show now: the texts as typed, the rest of the file kept.
    DesignFile ToSave(const FieldTexts& shown) const;
    // Whether the inputs on screen or the title block differ from the file, or from the defaults without one.
    bool Modified(const FieldTexts& shown) const;

    // The fields' texts of a design file, by member.
    static FieldTexts TextsOf(const DesignFile& file);

  private:
    std::optional<std::string> m_path;
    DesignFile m_file;
    TypedInputTexts m_typed;
    SheetTitleBlock m_sheet;
};
