#pragma once

// The calculation sheet rendered: as HTML (UTF-8, the subset that Qt's rich text engine renders faithfully:
// headings, paragraphs, tables with borders, one image) and as plain text for the clipboard and for mail.

#include <string>
#include <string_view>

#include "SheetDocument.h"

// `pictureSource` is the src of the picture's image: a name that the document's reader resolves, or a data
// URI for a self-contained file.
std::string RenderSheetHtml(const SheetDocument& sheet, std::string_view pictureSource);

// Tables with their columns aligned for a fixed-width font, a CJK character counted two columns wide.
std::string RenderSheetText(const SheetDocument& sheet);
