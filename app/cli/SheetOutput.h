#pragma once

// The calculation sheet of a calculated design as the bytes of a Word document, an OpenDocument text, an HTML
// file (self-contained) or a plain text file; the format follows the extension.

#include <string>

#include "ScreenDesign.h"
#include "SheetTitleBlock.h"

std::string RenderSheetFile(const ScreenDesign& design, const SheetTitleBlock& titleBlock,
                            const std::string& path);

// Whether the path names a format the calculator writes sheets in: .docx, .odt, .html, .htm or .txt.
bool IsSheetFileName(const std::string& path);
