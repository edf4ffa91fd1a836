#include "DesignDocument.h"

#include <utility>

#include "Dialog.h"
#include "FileAccess.h"
#include "FileDialog.h"
#include "FileExtension.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "NumericFieldExchange.h"
#include "resource.h"

DesignDocument::DesignDocument(CDialog& window, WindowActions actions)
    : m_window(window), m_actions(std::move(actions)) {
    m_open.Close();
}

void DesignDocument::Start() {
    m_caption = m_window.GetCaption();
}

void DesignDocument::New() {
    if (!ConfirmDiscard()) return;
    m_open.Close();
    m_actions.showDefaults();
    UpdateCaption();
}

void DesignDocument::Open() {
    if (!ConfirmDiscard()) return;
    const std::string folder = m_open.HasFile() ? FolderOf(m_open.Path()) : DocumentsFolder();
    if (const auto path = AskOpenFileName(ResourceText(IDS_OPEN_TITLE), ResourceText(IDS_DESIGN_FILTER), folder))
        OpenFile(*path);
}

void DesignDocument::OpenDropped(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (!HasFileExtension(file, ".veltrum")) continue;
        if (ConfirmDiscard()) OpenFile(file);
        return;
    }
}

void DesignDocument::OpenFile(const std::string& path) {
    const auto cannotOpen = [&path](const std::string& reason) {
        ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_OPEN_DESIGN), {path, reason}));
    };
    const auto bytes = ReadWholeFile(path, DesignFile::kMaxBytes);
    if (const auto* failure = std::get_if<FileFailure>(&bytes)) return cannotOpen(failure->reason);
    auto parsed = DesignFile::Parse(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<DesignFileError>(&parsed)) return cannotOpen(error->Describe());

    // A fresh record, so that results of the design before never show beside this one's inputs.
    m_actions.showDefaults();
    DesignFile& file = std::get<DesignFile>(parsed);
    for (DesignMember member : kInputsInOrder) m_window.SetItemText(FieldOf(member), file.InputText(member));
    m_open.Opened(path, std::move(file));
    UpdateCaption();
    m_actions.calculate();  // a text that is no number stays in its field and is reported
    UpdateCaption();
}

bool DesignDocument::Save() {
    return m_open.HasFile() ? SaveTo(m_open.Path()) : SaveAs();
}

bool DesignDocument::SaveAs() {
    const std::string suggested =
        m_open.HasFile() ? m_open.Path() : DocumentsFolder() + "/" + ResourceText(IDS_DEFAULT_DESIGN_NAME);
    const auto path =
        AskSaveFileName(ResourceText(IDS_SAVE_AS_TITLE), ResourceText(IDS_DESIGN_FILTER), suggested, "veltrum");
    return path && SaveTo(*path);
}

bool DesignDocument::SaveTo(const std::string& path) {
    DesignFile design = m_open.ToSave(ShownTexts());
    if (const auto failure = WriteFileAtomically(path, design.Serialize())) {
        ShowMessageBox(WithArguments(ResourceText(IDS_CANNOT_SAVE_DESIGN), {path, failure->reason}));
        return false;
    }
    m_open.Saved(path, std::move(design));
    UpdateCaption();
    return true;
}

bool DesignDocument::ConfirmDiscard() {
    // Without a file, what was typed over the defaults is just as much work to lose.
    if (!m_open.Modified(ShownTexts())) return true;
    const std::string name = m_open.HasFile() ? FileNameOf(m_open.Path()) : ResourceText(IDS_UNTITLED_DESIGN);
    switch (AskToSaveChanges(WithArguments(ResourceText(IDS_SAVE_CHANGES), {name}))) {
        case SaveChoice::Save:
            return Save();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            return false;
    }
    return false;
}

void DesignDocument::UpdateCaption() {
    if (!m_open.HasFile()) return m_window.SetCaption(m_caption);
    std::string name = FileNameOf(m_open.Path());
    if (m_open.Modified(ShownTexts())) name += "*";
    m_window.SetCaption(WithArguments(ResourceText(IDS_CAPTION_WITH_FILE), {m_caption, name}));
}

DesignDocument::FieldTexts DesignDocument::ShownTexts() const {
    FieldTexts texts;
    for (DesignMember member : kInputsInOrder)
        texts[static_cast<std::size_t>(member)] = m_window.GetItemText(FieldOf(member));
    return texts;
}

void DesignDocument::Calculated(const FieldTexts& before) {
    m_open.Typed().Calculated(before, ShownTexts());
}

void DesignDocument::SetSheet(SheetTitleBlock sheet) {
    m_open.SetSheet(std::move(sheet));
    UpdateCaption();
}

std::optional<std::string> DesignDocument::FileName() const {
    if (!m_open.HasFile()) return std::nullopt;
    return FileNameOf(m_open.Path());
}
