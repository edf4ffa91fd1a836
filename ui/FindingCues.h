#pragma once

// The design checks' findings as cues on the main window's fields: every field that a finding concerns gets
// the findings' texts, one per line, warnings first; a field with a warning is tinted, a field with notes only
// is not. Every other field loses the cue of an earlier calculation.

#include <vector>

#include "DesignChecks.h"
#include "Dialog.h"

void ShowFindings(CDialog& dialog, const std::vector<Finding>& findings);
