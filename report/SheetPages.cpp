#include "SheetPages.h"

#include "FlowDocument.h"
#include "PageLayout.h"

namespace {

// Sizes, pt.
constexpr double kTitleSize = 18;
constexpr double kHeadingSize = 13;
constexpr double kBodySize = 10.5;
// A step's lines stand two characters in from its title.
constexpr double kStepIndent = 2 * kBodySize;

FlowAlign AlignOf(CellAlign align) {
    switch (align) {
        case CellAlign::Centre:
            return FlowAlign::Centre;
        case CellAlign::Right:
            return FlowAlign::Right;
        case CellAlign::Left:
            break;
    }
    return FlowAlign::Left;
}

FlowBlock Text(std::string text, PageFont font, double size, FlowAlign align, double before, double after,
               bool keepWithNext = false, double indent = 0) {
    FlowBlock block{FlowParagraph{std::move(text), font, size, align, indent}};
    block.spaceBefore = before;
    block.spaceAfter = after;
    block.keepWithNext = keepWithNext;
    return block;
}

// A header cell, and a title block's cell that names the next one, as HTML's th: in the Hei face on grey.
FlowCell NameCell(const std::string& text, FlowAlign align) {
    return FlowCell{text, align, PageFont::Heading, true};
}

FlowBlock TableOf(const SheetTable& table) {
    const auto alignOf = [&table](std::size_t column) {
        return column < table.align.size() ? AlignOf(table.align[column]) : FlowAlign::Left;
    };
    FlowTable flow;
    flow.size = kBodySize;
    for (const std::string& name : table.header) flow.header.push_back(NameCell(name, FlowAlign::Centre));
    for (const auto& row : table.rows) {
        std::vector<FlowCell> cells;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const bool names = table.headerColumn && c % 2 == 0;
            cells.push_back(names ? NameCell(row[c], alignOf(c)) : FlowCell{row[c], alignOf(c)});
        }
        flow.rows.push_back(std::move(cells));
    }
    FlowBlock block{std::move(flow)};
    block.spaceBefore = 4;
    block.spaceAfter = 6;
    return block;
}

std::string Joined(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return first + " " + second;
}

}  // namespace

PageDocumentInfo DocumentInfoOf(const std::string& title, const SheetTitleBlock& titleBlock,
                                const std::string& creator) {
    return {title, titleBlock.calculatedBy, Joined(titleBlock.project, titleBlock.structure), creator};
}

PageDocument LayOutSheet(const SheetDocument& sheet, const SheetTitleBlock& titleBlock, const std::string& creator,
                         const SheetPictureItems& picture, const PageFonts& fonts) {
    FlowDocument flow;
    flow.frame.headerLeft = titleBlock.project;
    flow.frame.headerRight = sheet.title;
    flow.frame.footer = kSheetFooter;
    flow.info = DocumentInfoOf(sheet.title, titleBlock, creator);
    const double textWidth = flow.frame.width - flow.frame.margins.left - flow.frame.margins.right;

    std::vector<FlowBlock>& blocks = flow.blocks;
    blocks.push_back(Text(sheet.title, PageFont::Heading, kTitleSize, FlowAlign::Centre, 0, 10));
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                blocks.push_back(Text(block.text, PageFont::Heading, kHeadingSize, FlowAlign::Left, 12, 4, true));
                break;
            case SheetBlock::Kind::Paragraph:
                blocks.push_back(Text(block.text, PageFont::Body, kBodySize, FlowAlign::Left, 0, 3));
                break;
            case SheetBlock::Kind::Table:
                blocks.push_back(TableOf(block.table));
                break;
            case SheetBlock::Kind::Step:
                blocks.push_back(Text(block.text, PageFont::Heading, kBodySize, FlowAlign::Left, 5, 1, true));
                for (const std::string& line : block.lines) {
                    blocks.push_back(
                        Text(line, PageFont::Body, kBodySize, FlowAlign::Left, 0, 1, false, kStepIndent));
                }
                break;
            case SheetBlock::Kind::Picture: {
                const SheetPicture& p = block.picture;
                const bool drawn = p.missing.empty() && p.widthMillimetres > 0 && p.heightMillimetres > 0;
                std::vector<PageItem> items;
                // As wide as the picture is, up to the text's width; the drawing is centred in the text's width.
                const double width = std::min(textWidth, p.widthMillimetres * kPointsPerMillimetre);
                const double height = drawn ? width * p.heightMillimetres / p.widthMillimetres : 0;
                if (drawn && picture) items = picture(textWidth, height);
                if (!items.empty()) {
                    FlowBlock drawing{FlowPicture{textWidth, height, std::move(items)}};
                    drawing.spaceBefore = 4;
                    drawing.spaceAfter = 4;
                    drawing.keepWithNext = true;
                    blocks.push_back(std::move(drawing));
                } else {
                    blocks.push_back(Text(p.missing, PageFont::Body, kBodySize, FlowAlign::Centre, 4, 4, true));
                }
                blocks.push_back(Text(p.caption, PageFont::Body, kBodySize, FlowAlign::Centre, 0, 0));
                break;
            }
        }
    }
    return LayOutPages(flow, fonts);
}
