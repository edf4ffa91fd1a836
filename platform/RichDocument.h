#pragma once

// A document written in HTML (the subset that Qt's rich text engine renders: headings, paragraphs, tables with
// borders, images), laid out on pages and made into the files and prints a report needs. Its pictures are
// vector drawings: an image whose src is a picture's name is drawn by that picture's painter, on a canvas in
// millimetres.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

// Whether this platform lays documents out on pages: OpenDocument files, PNG pictures and printing. Only where
// it does may those be asked for; HTML and the clipboard are everywhere, and PDF is the program's own.
bool PlatformLaysOutPages();

struct DocumentPicture {
    std::string name;  // the src of the <img> it stands for
    double widthMillimetres = 0;
    double heightMillimetres = 0;
    CanvasPainter painter;
};

// A4 pages with margins all round and a footer in the bottom margin on every page; in the footer's text, %1
// is the page's number and %2 the number of pages.
struct PageLayout {
    double marginMillimetres = 20;
    std::string footer;
};

// A picture as a PNG image of `width` × `height` pixels, for a reader that takes only images.
std::string RenderPicturePng(const DocumentPicture& picture, int width, int height);

// The system's print dialog over the active window, then the printer. Why nothing or not everything was
// printed, when the printer refused; nothing when it printed or the user cancelled.
std::optional<std::string> PrintDocument(std::string_view html, const std::vector<DocumentPicture>& pictures,
                                         const PageLayout& pages, std::string_view title);

// Puts the document on the clipboard as HTML and as plain text, so that a word processor pastes its tables.
// Why not, when the system refuses.
std::optional<std::string> CopyDocument(std::string_view html, std::string_view text);
