#pragma once

// Laid-out pages on the system's printer, exactly where the layout placed everything: the page model's paths with
// their widths, dashes and fills, and its text glyph by glyph at the layout's own advances in the fonts the
// caller hands over, so that neither the printer's nor the system's font metrics can move a character. The page's
// origin is the paper's top left corner, whatever margin the printer cannot print on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "PageModel.h"

// A font the pages are set in, as the printer is to draw it. Whichever way a backend loads it, it draws a run
// only after the system's glyphs for its characters have been found the same as the caller's.
struct PrintFont {
    // One face as a TrueType file of its own (megabytes for a CJK face): made only by a backend that loads
    // fonts from memory.
    std::function<std::string()> file;
    std::string family;  // its family name (UTF-8), by which the system selects it
    std::string path;    // the font file the face was read from (UTF-8), for a system that loads fonts by file
    // The face's glyph for a character, by the caller's own reading of the face's character map.
    std::function<std::uint16_t(char32_t)> glyphOf;
};

struct PrintFonts {
    PrintFont body;     // PageFont::Body
    PrintFont heading;  // PageFont::Heading
    const PrintFont& Of(PageFont font) const { return font == PageFont::Heading ? heading : body; }
};

// The system's print dialog over the active window (printer, copies, the pages from 1 to the document's count),
// then the pages chosen, as many times as asked. Nothing when it printed or the user cancelled; why nothing or
// not everything was printed when the system refused (no printer, a printer that would not start, a device lost).
// `title` names the print job and the dialog.
std::optional<std::string> PrintPages(const PageDocument& document, const PrintFonts& fonts,
                                      std::string_view title);
