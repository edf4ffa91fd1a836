#include "FindingCues.h"

#include "NumericFieldExchange.h"

namespace {

void AppendLine(std::string& lines, const std::string& line) {
    if (!lines.empty()) lines += '\n';
    lines += line;
}

}  // namespace

void FindingCues::Show(CDialog& dialog, const std::vector<Finding>& findings) {
    struct Lines {
        FieldCueLevel level = FieldCueLevel::None;
        std::string warnings;
        std::string notes;
    };
    std::array<Lines, kDesignMemberCount> lines;
    for (const Finding& finding : findings) {
        for (DesignMember member : finding.members) {
            Lines& field = lines[static_cast<std::size_t>(member)];
            if (finding.level == FindingLevel::Warning) {
                field.level = FieldCueLevel::Warning;
                AppendLine(field.warnings, finding.text);
            } else {
                if (field.level == FieldCueLevel::None) field.level = FieldCueLevel::Note;
                AppendLine(field.notes, finding.text);
            }
        }
    }
    for (const DesignMemberInfo& info : DesignMembers()) {
        const std::size_t i = static_cast<std::size_t>(info.member);
        Cue cue{lines[i].level, std::move(lines[i].warnings)};
        if (!lines[i].notes.empty()) AppendLine(cue.text, lines[i].notes);
        if (cue == m_shown[i]) continue;
        dialog.SetFieldCue(FieldOf(info.member), cue.level, cue.text);
        m_shown[i] = std::move(cue);
    }
}
