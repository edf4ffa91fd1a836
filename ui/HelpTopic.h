#pragma once

// The help topic as the program completes it: the table of inputs is made from the member table, so that its
// names, symbols, units and usual values are the ones the window, the sheet and the checks use.

#include <string>

// The help's HTML with its marker of the inputs' rows, <!--inputs-->, replaced by one row per input in the
// member table's order: name, symbol, unit ("—" for a pure number) and usual values. Without the marker, as it
// is.
std::string WithInputsTable(std::string html);
