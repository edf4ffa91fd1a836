#include "TablePieces.h"

#include <algorithm>
#include <numeric>

#include "LineBox.h"
#include "LineBreaking.h"
#include "SetText.h"
#include "TextAlignment.h"

namespace {

// A cell's padding, points: beside the text and above and below it. Beside it, half an em of the sheet's
// 10.5 pt, so that no value right-aligned against a border seems to touch it.
constexpr double kPadding = 5.25;
constexpr double kVerticalPadding = 2.5;
constexpr double kBorderWidth = 0.5;
// A cell's text up to this wide, in ems of the table's size, is not broken unless the table cannot be as wide.
constexpr double kShortCell = 5;
constexpr PageColour kBorder{0, 0, 0};
constexpr PageColour kShade{0xEE, 0xEE, 0xEE};

double Sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

PagePath Rectangle(double left, double top, double width, double height) {
    PagePath path;
    path.points = {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
    path.closed = true;
    return path;
}

class TableSetter {
  public:
    TableSetter(const FlowTable& table, const PageFonts& fonts, double left, double width)
        : m_table(table), m_fonts(fonts), m_left(left) {
        std::size_t columns = table.header.size();
        for (const auto& row : table.rows) columns = std::max(columns, row.size());
        std::vector<double> least(columns, 2 * kPadding);
        std::vector<double> most(columns, 2 * kPadding);
        // A header's names stand on one line, and so does any short text: a word or a value broken over two
        // lines of a narrow column reads badly where a wider column has the room.
        const auto measure = [&](const std::vector<FlowCell>& row, bool header) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const SetText set = Set(row[c]);
                const double whole = set.Width(0, set.text.size()) + 2 * kPadding;
                const bool oneLine = header || whole <= kShortCell * m_table.size + 2 * kPadding;
                const double piece = oneLine ? whole : WidestUnbreakable(set.text, set.advances) + 2 * kPadding;
                least[c] = std::max(least[c], piece);
                most[c] = std::max(most[c], whole);
            }
        };
        measure(table.header, true);
        for (const auto& row : table.rows) measure(row, false);
        m_widths = ColumnWidths(least, most, width);
    }

    std::vector<PagePiece> Pieces() const {
        std::vector<PagePiece> pieces;
        std::shared_ptr<const PagePiece> header;
        if (!m_table.header.empty()) {
            auto headerRow = std::make_shared<PagePiece>(Row(m_table.header));
            headerRow->keepWithNext = true;
            header = headerRow;
            pieces.push_back(*headerRow);
        }
        for (const auto& cells : m_table.rows) {
            PagePiece row = Row(cells);
            row.repeated = header;
            pieces.push_back(std::move(row));
        }
        return pieces;
    }

  private:
    SetText Set(const FlowCell& cell) const { return SetIn(m_fonts, cell.font, m_table.size, cell.text); }

    PagePiece Row(const std::vector<FlowCell>& cells) const {
        struct CellLines {
            SetText set;
            std::vector<LineRange> lines;
            LineBox box;
        };
        std::vector<CellLines> set;
        double height = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            CellLines cell{
                Set(cells[c]), {}, LineBoxOf(m_fonts.Of(cells[c].font), m_table.size, kCellLineSpacing)};
            cell.lines = BreakLines(cell.set.text, cell.set.advances, m_widths[c] - 2 * kPadding);
            height = std::max(height, static_cast<double>(cell.lines.size()) * cell.box.height);
            set.push_back(std::move(cell));
        }
        height += 2 * kVerticalPadding;
        PagePiece row;
        row.height = height;
        Page page;
        double x = m_left;
        for (std::size_t c = 0; c < m_widths.size(); ++c) {
            if (c < cells.size() && cells[c].shaded) {
                PagePath shade = Rectangle(x, 0, m_widths[c], height);
                shade.lineWidth = 0;
                shade.fill = kShade;
                page.items.emplace_back(std::move(shade));
            }
            x += m_widths[c];
        }
        x = m_left;
        for (std::size_t c = 0; c < set.size(); ++c) {
            const CellLines& cell = set[c];
            // The cell's lines in the middle of the row's height.
            double top = (height - static_cast<double>(cell.lines.size()) * cell.box.height) / 2;
            for (const LineRange& line : cell.lines) {
                const double start = AlignedStart(cells[c].align, x + kPadding, m_widths[c] - 2 * kPadding,
                                                  cell.set.Width(line.begin, line.end));
                cell.set.Place(line.begin, line.end, {start, top + cell.box.baseline}, {}, page);
                top += cell.box.height;
            }
            x += m_widths[c];
        }
        PagePath outline = Rectangle(m_left, 0, Sum(m_widths), height);
        outline.lineWidth = kBorderWidth;
        outline.stroke = kBorder;
        page.items.emplace_back(std::move(outline));
        x = m_left;
        for (std::size_t c = 0; c + 1 < m_widths.size(); ++c) {
            x += m_widths[c];
            PagePath rule;
            rule.points = {{x, 0}, {x, height}};
            rule.lineWidth = kBorderWidth;
            rule.stroke = kBorder;
            page.items.emplace_back(std::move(rule));
        }
        row.items = std::move(page.items);
        return row;
    }

    const FlowTable& m_table;
    const PageFonts& m_fonts;
    double m_left;
    std::vector<double> m_widths;
};

}  // namespace

std::vector<double> ColumnWidths(const std::vector<double>& least, const std::vector<double>& most,
                                 double available) {
    const double leastSum = Sum(least);
    const double mostSum = Sum(most);
    std::vector<double> widths(least.size());
    for (std::size_t c = 0; c < least.size(); ++c) {
        if (leastSum >= available) {
            widths[c] = least[c] * available / leastSum;
        } else if (mostSum <= available) {
            widths[c] = most[c] + (available - mostSum) * most[c] / mostSum;
        } else {
            widths[c] = least[c] + (most[c] - least[c]) * (available - leastSum) / (mostSum - leastSum);
        }
    }
    return widths;
}

std::vector<PagePiece> TablePieces(const FlowTable& table, const PageFonts& fonts, double left, double width) {
    return TableSetter(table, fonts, left, width).Pieces();
}
