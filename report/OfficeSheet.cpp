#include "OfficeSheet.h"

#include <algorithm>

#include "FlowDocument.h"
#include "MarkupEscape.h"
#include "SheetPages.h"
#include "SheetStyles.h"
#include "TextColumns.h"

namespace {

constexpr double kHeaderFooterEdge = 10;  // mm
// A cell's padding with its borders, pt.
constexpr double kCellPadding = 9;
// The cells' text as the word processor sets it, in the sheet's Chinese faces.
constexpr ColumnMeasure kFace = ColumnMeasure::ChineseFace;

double Millimetres(double points) {
    return points / kPointsPerMillimetre;
}

}  // namespace

OfficePage SheetOfficePage() {
    const PageFrame frame;
    OfficePage page{};
    page.width = Millimetres(frame.width);
    page.height = Millimetres(frame.height);
    page.left = Millimetres(frame.margins.left);
    page.top = Millimetres(frame.margins.top);
    page.right = Millimetres(frame.margins.right);
    page.bottom = Millimetres(frame.margins.bottom);
    page.textWidth = page.width - page.left - page.right;
    page.headerFooterEdge = kHeaderFooterEdge;
    return page;
}

FooterPieces SheetFooterPieces() {
    const std::string footer = kSheetFooter;
    const std::size_t page = footer.find("%1");
    const std::size_t count = footer.find("%2");
    return {footer.substr(0, page), footer.substr(page + 2, count - page - 2), footer.substr(count + 2)};
}

std::vector<double> ColumnShares(const SheetTable& table) {
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    // Each column's width when no cell breaks, and its least, where its widest unbreakable piece just fits.
    // A column of fixed-width text is half an em of the cells' size.
    const double columnWidth = SheetStyleOf(SheetStyleKind::Cell).size / 2;
    std::vector<double> natural(columns, kCellPadding), least(columns, kCellPadding);
    const auto measure = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            natural[c] = std::max(natural[c], TextColumns(row[c], kFace) * columnWidth + kCellPadding);
            least[c] = std::max(least[c], WidestUnbreakableColumns(row[c], kFace) * columnWidth + kCellPadding);
        }
    };
    measure(table.header);
    for (const auto& row : table.rows) measure(row);
    double naturalTotal = 0, leastTotal = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        naturalTotal += natural[c];
        leastTotal += least[c];
    }
    const double width = SheetOfficePage().textWidth * kPointsPerMillimetre;
    std::vector<double> shares(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        if (naturalTotal <= width || naturalTotal <= leastTotal) {
            // Room for every cell on one line: the spare width shared in proportion.
            shares[c] = natural[c] / naturalTotal;
        } else if (leastTotal <= width) {
            // Wide cells wrap: each column its least, and what is left in proportion to what it lacks.
            const double lacking = (width - leastTotal) / (naturalTotal - leastTotal);
            shares[c] = (least[c] + (natural[c] - least[c]) * lacking) / width;
        } else {
            shares[c] = least[c] / leastTotal;
        }
    }
    return shares;
}

double PictureHeightAtTextWidth(const OfficePicture& picture) {
    if (!(picture.widthMillimetres > 0) || !(picture.heightMillimetres > 0)) return 0;
    return SheetOfficePage().textWidth * picture.heightMillimetres / picture.widthMillimetres;
}

std::string XmlEscaped(std::string_view text) {
    std::string allowed;
    allowed.reserve(text.size());
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') allowed += c;
    }
    return EscapedMarkup(allowed);
}
