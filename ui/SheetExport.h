#pragma once

// The calculation sheet's way out of the window: saved as PDF, Word (DOCX), OpenDocument (ODT) or HTML on
// every system, the format by the name's extension; printed where the platform lays out pages; copied as HTML
// and text.

#include <optional>
#include <string>

#include "SheetContents.h"

// Asks for a file name and writes the sheet in the format it names. `designFileName` is the open design file's
// name, which the proposed name takes.
void SaveSheet(const CalculationSheetContents& sheet, const std::optional<std::string>& designFileName);
void PrintSheet(const CalculationSheetContents& sheet);
void CopySheet(const CalculationSheetContents& sheet);
