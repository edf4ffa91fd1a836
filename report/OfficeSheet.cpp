#include "OfficeSheet.h"

#include <algorithm>

#include "FlowDocument.h"
#include "SheetPages.h"
#include "TextColumns.h"

namespace {

constexpr double kHeaderFooterEdge = 10;  // mm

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
    std::vector<double> widths(columns, 1);
    const auto measure = [&widths](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], static_cast<double>(TextColumns(row[c])));
    };
    measure(table.header);
    for (const auto& row : table.rows) measure(row);
    double total = 0;
    for (double w : widths) total += w;
    const double least = total / static_cast<double>(std::max<std::size_t>(columns, 1)) / 5;
    total = 0;
    for (double& w : widths) total += (w = std::max(w, least));
    for (double& w : widths) w /= total;
    return widths;
}

double PictureHeightAtTextWidth(const OfficePicture& picture) {
    if (!(picture.widthMillimetres > 0) || !(picture.heightMillimetres > 0)) return 0;
    return SheetOfficePage().textWidth * picture.heightMillimetres / picture.widthMillimetres;
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
