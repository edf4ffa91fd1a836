#pragma once

// The calculation sheet as a Word document (WordprocessingML, .docx): its styles (the body in 宋体 10.5 pt with
// the East Asian font set, the title and headings in 黑体), the title block and the tables with borders and a
// header row that repeats on every page a table goes on to, the running header (工程名称 and the sheet's
// title) and the footer "第 N 页 共 M 页" as page fields, the chamber drawing as an EMF at the text width, and
// the document's properties. The same sheet and facts give the same bytes on every system.

#include <string>

#include "OfficeSheet.h"
#include "SheetDocument.h"

std::string WriteSheetDocx(const SheetDocument& sheet, const OfficeSheetFacts& facts);
