#pragma once

// The calculation sheet as an OpenDocument text (.odt): the `mimetype` entry first and stored, then its
// styles (the body in 宋体 10.5 pt, set as the Asian font too, the title and headings in 黑体), the title block
// and the tables with borders whose header rows repeat on every page, the running header (工程名称 and the
// sheet's title) and the footer "第 N 页 共 M 页" with the page's number and the pages' count as fields, the
// chamber drawing as SVG at the text width, and the document's properties. The same sheet and facts give the
// same bytes on every system.

#include <string>

#include "OfficeSheet.h"
#include "SheetDocument.h"

std::string WriteSheetOdt(const SheetDocument& sheet, const OfficeSheetFacts& facts);
