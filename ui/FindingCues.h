#pragma once

// The design checks' findings as cues on the main window's fields: every field that a finding concerns gets
// the findings' texts, one per line, warnings first; a field with a warning is tinted, a field with notes only
// is not. Every other field loses the cue of an earlier calculation. Only the fields whose cue changed are
// touched, so a calculation that changes little costs little.

#include <array>
#include <string>
#include <vector>

#include "DesignChecks.h"
#include "Dialog.h"

class FindingCues {
  public:
    void Show(CDialog& dialog, const std::vector<Finding>& findings);

  private:
    struct Cue {
        FieldCueLevel level = FieldCueLevel::None;
        std::string text;
        bool operator==(const Cue&) const = default;
    };
    std::array<Cue, kDesignMemberCount> m_shown;  // by member, as the fields show them now
};
