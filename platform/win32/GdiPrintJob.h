#pragma once

// One print job of laid-out pages on a printer's device context: StartDocW, each page of the sequence between
// StartPage and EndPage, EndDoc; the page's origin is the paper's corner.

#include "SystemApi.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PagePrinting.h"

// Prints `sequence` (indexes into the document's pages) as the job `title`, into the file `output` when one is
// named (L"FILE:" asks the user for one). Nothing when it printed or the user cancelled the printer's own
// question; else why not, and the job is abandoned.
std::optional<std::string> PrintJob(HDC dc, const PageDocument& document, const PrintFonts& fonts,
                                    const std::vector<std::size_t>& sequence, std::string_view title,
                                    const std::wstring& output = {});
