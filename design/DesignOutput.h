#pragma once

// One calculated design as the command-line calculator prints it, every value as the window shows it (15
// significant digits, 6 for the two single-precision members, 1.#INF and the like as they are).

#include <string>
#include <vector>

#include "CsvWriter.h"
#include "DesignChecks.h"
#include "ScreenDesign.h"

// A line per input and per result, "设计流量 Q = 0.2 m³/s", then a line per finding, "警告：..." or "提示：...".
std::string DesignAsText(const ScreenDesign& design, const std::vector<Finding>& findings);
// A header of the 25 symbols and a line of their values.
std::string DesignAsCsv(const ScreenDesign& design);
// {"inputs": {...}, "results": {...}, "findings": [{"level": ..., "symbols": [...], "text": ...}]}
std::string DesignAsJson(const ScreenDesign& design, const std::vector<Finding>& findings);

// The 25 values as the window shows them, in the order of the symbols.
std::vector<std::string> ShownValues(const ScreenDesign& design);
// The same values as the next 25 fields of a CSV record, with no text of their own on the way.
void WriteShownValues(CsvWriter& csv, const ScreenDesign& design);
// The 25 symbols.
std::vector<std::string> SymbolHeader();
