#pragma once

// The calculation sheet of a calculated design as the bytes of a PDF file (laid out by Veltrum, its fonts
// embedded), a Word document, an OpenDocument text, an HTML file (self-contained) or a plain text file; the
// format follows the extension.

#include <string>
#include <variant>

#include "ScreenDesign.h"
#include "SheetTitleBlock.h"

// Why a PDF cannot be made: no font on this system can be embedded in it, and what to install.
struct NoPdfFonts {
    std::string reason;
};

std::variant<std::string, NoPdfFonts> RenderSheetFile(const ScreenDesign& design,
                                                      const SheetTitleBlock& titleBlock, const std::string& path);

// Whether the path names a format the calculator writes sheets in: .pdf, .docx, .odt, .html, .htm or .txt.
bool IsSheetFileName(const std::string& path);
