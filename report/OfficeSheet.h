#pragma once

// What the word processors' formats (DOCX, ODT) of the calculation sheet share: what goes into the file
// beside the document, the page as the PDF lays it out (A4, its margins, the running header and the footer
// with the page's number and the pages' count), the tables' column widths and XML's escaping.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PageModel.h"
#include "SheetDocument.h"
#include "SheetTitleBlock.h"

// The chamber drawing as a file of its own (EMF for DOCX, SVG for ODT) and its size on paper at its scale; the
// sheet shows it scaled to the text width.
struct OfficePicture {
    std::string bytes;  // none when the drawing cannot be drawn
    double widthMillimetres = 0;
    double heightMillimetres = 0;
};

struct OfficeSheetFacts {
    SheetTitleBlock titleBlock;
    std::string creator;    // the program and its version
    std::int64_t time = 0;  // the document's time, seconds since 1970 UTC (DocumentTime())
    OfficePicture picture;
};

// The page, mm: A4 portrait, the margins of the PDF's pages, and the header and footer 10 mm from the edge.
struct OfficePage {
    double width;
    double height;
    double left;
    double top;
    double right;
    double bottom;
    double textWidth;
    double headerFooterEdge;
};
OfficePage SheetOfficePage();

// The footer "第 N 页 共 M 页" in the pieces around its two fields: before the page's number, between it and
// the count, after the count.
struct FooterPieces {
    std::string beforePage;
    std::string beforeCount;
    std::string afterCount;
};
FooterPieces SheetFooterPieces();

// Each column's share of the table's width, measured in columns of text as a Chinese face sets it (a CJK
// character, an em dash or a Greek letter counting two; TextColumns.h) at the cells' size: every column as wide as
// its widest cell when the table has room, and otherwise never narrower than its widest piece that cannot break,
// so that "0.769 m/s" or "0.6—1.0" is not split.
std::vector<double> ColumnShares(const SheetTable& table);

// A picture's height at the text width, mm, keeping its proportions; 0 when it has no size.
double PictureHeightAtTextWidth(const OfficePicture& picture);

// Text for XML's character data and attribute values: & < > " escaped, and the control characters that XML
// 1.0 does not allow left out.
std::string XmlEscaped(std::string_view text);
