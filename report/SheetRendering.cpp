#include "SheetRendering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "MarkupEscape.h"
#include "TextColumns.h"

namespace {

const char* AlignAttribute(CellAlign align) {
    switch (align) {
        case CellAlign::Left:
            return "left";
        case CellAlign::Centre:
            return "center";
        case CellAlign::Right:
            return "right";
    }
    return "left";
}

// Millimetres as CSS pixels (96 per inch), the size an image is laid out at.
int Pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / 25.4 * 96));
}

void HtmlTable(std::string& html, const SheetTable& table) {
    html +=
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
        "style=\"border-collapse: collapse; margin-bottom: 6pt\">\n";
    const auto alignOf = [&table](std::size_t column) {
        return column < table.align.size() ? table.align[column] : CellAlign::Left;
    };
    if (!table.header.empty()) {
        html += "<thead><tr>";
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            html += "<th align=\"center\" bgcolor=\"#EEEEEE\">" + EscapedMarkup(table.header[c]) + "</th>";
        }
        html += "</tr></thead>\n";
    }
    html += "<tbody>\n";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const bool names = table.headerColumn && c % 2 == 0;
            html += std::string(names ? "<th" : "<td") + " align=\"" + AlignAttribute(alignOf(c)) + "\"" +
                    (names ? " bgcolor=\"#EEEEEE\"" : "") + ">" + EscapedMarkup(row[c]) +
                    (names ? "</th>" : "</td>");
        }
        html += "</tr>\n";
    }
    html += "</tbody></table>\n";
}

// An exponent raised, a radicand under an overline after its sign.
std::string HtmlLine(const SheetLine& line) {
    std::string html;
    for (const SheetRun& run : line) {
        switch (run.kind) {
            case SheetRun::Kind::Plain:
                html += EscapedMarkup(run.text);
                break;
            case SheetRun::Kind::Exponent:
                html += "<sup>" + EscapedMarkup(run.text) + "</sup>";
                break;
            case SheetRun::Kind::Radical:
                html += "√<span style=\"text-decoration: overline\">" + EscapedMarkup(run.text) + "</span>";
                break;
        }
    }
    return html;
}

std::string Padded(const std::string& text, int width, CellAlign align) {
    const int gap = std::max(0, width - TextColumns(text));
    switch (align) {
        case CellAlign::Right:
            return std::string(static_cast<std::size_t>(gap), ' ') + text;
        case CellAlign::Centre: {
            const int left = gap / 2;
            return std::string(static_cast<std::size_t>(left), ' ') + text +
                   std::string(static_cast<std::size_t>(gap - left), ' ');
        }
        case CellAlign::Left:
            break;
    }
    return text + std::string(static_cast<std::size_t>(gap), ' ');
}

std::string RightTrimmed(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::vector<std::string> PlainTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> plain;
    for (const std::string& t : texts) plain.push_back(PlainText(t));
    return plain;
}

void TextTable(std::string& text, const SheetTable& sheetTable) {
    SheetTable table = sheetTable;
    table.header = PlainTexts(table.header);
    for (auto& row : table.rows) row = PlainTexts(row);
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    std::vector<int> widths(columns, 0);
    const auto measure = [&widths](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TextColumns(row[c]));
    };
    measure(table.header);
    for (const auto& row : table.rows) measure(row);
    const auto line = [&](const std::vector<std::string>& row, bool header) {
        std::string out = "  ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const CellAlign align = header                   ? CellAlign::Left
                                    : c < table.align.size() ? table.align[c]
                                                             : CellAlign::Left;
            out += Padded(row[c], widths[c], align == CellAlign::Centre ? CellAlign::Left : align);
            if (c + 1 < row.size()) out += "  ";
        }
        text += RightTrimmed(out) + "\n";
    };
    if (!table.header.empty()) {
        line(table.header, true);
        std::string rule = "  ";
        for (std::size_t c = 0; c < columns; ++c) {
            rule += std::string(static_cast<std::size_t>(widths[c]), '-');
            if (c + 1 < columns) rule += "  ";
        }
        text += rule + "\n";
    }
    for (const auto& row : table.rows) line(row, false);
}

}  // namespace

std::string RenderSheetHtml(const SheetDocument& sheet, std::string_view pictureSource) {
    std::string html;
    html.reserve(16384);
    html += "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            EscapedMarkup(sheet.title) + "</title>\n";
    html +=
        "<style>\nbody { font-family: 'SimSun', 'AR PL UMing CN', 'Noto Serif CJK SC', serif; font-size: 10.5pt; "
        "}\n"
        "h1 { font-size: 18pt; text-align: center; }\nh2 { font-size: 13pt; margin-top: 12pt; }\n"
        "th, td { border: 1px solid #000000; }\np.formula { margin-left: 2em; }\n</style>\n</head>\n<body>\n";
    html += "<h1 align=\"center\">" + EscapedMarkup(sheet.title) + "</h1>\n";
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                html += "<h2>" + EscapedMarkup(block.text) + "</h2>\n";
                break;
            case SheetBlock::Kind::Paragraph:
                html += "<p>" + EscapedMarkup(block.text) + "</p>\n";
                break;
            case SheetBlock::Kind::Table:
                HtmlTable(html, block.table);
                break;
            case SheetBlock::Kind::Step:
                html += "<p><b>" + EscapedMarkup(block.text) + "</b></p>\n";
                for (const SheetLine& line : block.lines) {
                    html += "<p class=\"formula\" style=\"margin-left: 2em\">" + HtmlLine(line) + "</p>\n";
                }
                break;
            case SheetBlock::Kind::Picture: {
                const SheetPicture& p = block.picture;
                if (!p.missing.empty()) {
                    html += "<p align=\"center\">" + EscapedMarkup(p.missing) + "</p>\n";
                } else {
                    html += "<p align=\"center\"><img src=\"" + EscapedMarkup(pictureSource) + "\" width=\"" +
                            std::to_string(Pixels(p.widthMillimetres)) + "\" height=\"" +
                            std::to_string(Pixels(p.heightMillimetres)) + "\" alt=\"" + EscapedMarkup(p.caption) +
                            "\"></p>\n";
                }
                html += "<p align=\"center\">" + EscapedMarkup(p.caption) + "</p>\n";
                break;
            }
        }
    }
    html += "</body>\n</html>\n";
    return html;
}

std::string RenderSheetText(const SheetDocument& sheet) {
    std::string text;
    text.reserve(8192);
    const std::string title = PlainText(sheet.title);
    text += title + "\n" + std::string(static_cast<std::size_t>(TextColumns(title)), '=') + "\n";
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                text += "\n" + PlainText(block.text) + "\n";
                break;
            case SheetBlock::Kind::Paragraph:
                text += "  " + PlainText(block.text) + "\n";
                break;
            case SheetBlock::Kind::Table:
                text += "\n";
                TextTable(text, block.table);
                break;
            case SheetBlock::Kind::Step:
                text += "  " + PlainText(block.text) + "\n";
                for (const SheetLine& line : block.lines) text += "     " + PlainText(line) + "\n";
                break;
            case SheetBlock::Kind::Picture: {
                const std::string caption = PlainText(block.picture.caption);
                if (block.picture.missing.empty()) {
                    text += "  （" + caption + "：见 PDF 或网页版计算书）\n";
                } else {
                    text += "  （" + caption + "：" + PlainText(block.picture.missing) + "）\n";
                }
                break;
            }
        }
    }
    return text;
}
