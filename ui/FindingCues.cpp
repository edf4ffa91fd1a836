#include "FindingCues.h"

#include <array>
#include <string>

#include "NumericFieldExchange.h"

namespace {

struct FieldCue {
    FieldCueLevel level = FieldCueLevel::None;
    std::string warnings;
    std::string notes;
};

void AppendLine(std::string& lines, const std::string& line) {
    if (!lines.empty()) lines += '\n';
    lines += line;
}

}  // namespace

void ShowFindings(CDialog& dialog, const std::vector<Finding>& findings) {
    std::array<FieldCue, kDesignMemberCount> cues;
    for (const Finding& finding : findings) {
        for (DesignMember member : finding.members) {
            FieldCue& cue = cues[static_cast<std::size_t>(member)];
            if (finding.level == FindingLevel::Warning) {
                cue.level = FieldCueLevel::Warning;
                AppendLine(cue.warnings, finding.text);
            } else {
                if (cue.level == FieldCueLevel::None) cue.level = FieldCueLevel::Note;
                AppendLine(cue.notes, finding.text);
            }
        }
    }
    for (const DesignMemberInfo& info : DesignMembers()) {
        FieldCue& cue = cues[static_cast<std::size_t>(info.member)];
        if (!cue.notes.empty()) AppendLine(cue.warnings, cue.notes);
        dialog.SetFieldCue(FieldOf(info.member), cue.level, cue.warnings);
    }
}
