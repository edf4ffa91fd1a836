#include "OpenDesign.h"

void OpenDesign::Close() {
    m_path.reset();
    m_file = DesignFile();
    m_typed.Reset(TextsOf(m_file));
    m_sheet = m_file.Sheet();
}

void OpenDesign::Opened(std::string path, DesignFile file) {
    m_path = std::move(path);
    m_file = std::move(file);
    m_typed.Reset(TextsOf(m_file));
    m_sheet = m_file.Sheet();
}

void OpenDesign::Saved(std::string path, DesignFile file) {
    m_path = std::move(path);
    m_file = std::move(file);
}

DesignFile OpenDesign::ToSave(const FieldTexts& shown) const {
    DesignFile design = m_file;
    design.SetSheet(m_sheet);
    for (DesignMember member : kInputsInOrder) {
        design.SetInputText(member, m_typed.Typed(member, shown[static_cast<std::size_t>(member)]));
    }
    return design;
}

bool OpenDesign::Modified(const FieldTexts& shown) const {
    // Asked on every keystroke: the texts are compared where they are, the file is not copied.
    if (!(m_sheet == m_file.Sheet())) return true;
    for (DesignMember member : kInputsInOrder) {
        const std::string& typed = m_typed.Typed(member, shown[static_cast<std::size_t>(member)]);
        if (typed != m_file.InputText(member)) return true;
    }
    return false;
}

OpenDesign::FieldTexts OpenDesign::TextsOf(const DesignFile& file) {
    FieldTexts texts;
    for (DesignMember member : kInputsInOrder) texts[static_cast<std::size_t>(member)] = file.InputText(member);
    return texts;
}
