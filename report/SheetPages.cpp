#include "SheetPages.h"

#include "FlowDocument.h"
#include "PageLayout.h"
#include "SheetStyles.h"
#include "Utf8Text.h"

namespace {

PageFont FontOf(SheetFace face) {
    return face == SheetFace::Hei ? PageFont::Heading : PageFont::Body;
}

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

FlowBlock Spaced(FlowBlock block, const SheetStyle& style) {
    block.spaceBefore = style.before;
    block.spaceAfter = style.after;
    block.keepWithNext = style.keepWithNext;
    return block;
}

FlowBlock Text(std::string text, SheetStyleKind kind) {
    const SheetStyle& style = SheetStyleOf(kind);
    return Spaced(FlowBlock{FlowParagraph{std::move(text), FontOf(style.face), style.size,
                                          style.centred ? FlowAlign::Centre : FlowAlign::Left, style.indent}},
                  style);
}

// A step's line as one paragraph: its runs one after another, each exponent and radicand marked in it by its
// characters.
FlowBlock StepLine(const SheetLine& line) {
    FlowBlock block = Text("", SheetStyleKind::StepLine);
    FlowParagraph& paragraph = std::get<FlowParagraph>(block.content);
    std::size_t length = 0;  // of the text so far, in code points
    for (const SheetRun& run : line) {
        std::string text = run.kind == SheetRun::Kind::Radical ? "√" + run.text : run.text;
        const std::size_t begin = length + (run.kind == SheetRun::Kind::Radical ? 1 : 0);
        length += CodePointsOf(text).size();
        paragraph.text += text;
        if (run.kind == SheetRun::Kind::Exponent)
            paragraph.marks.push_back({FlowMark::Kind::Exponent, begin, length});
        if (run.kind == SheetRun::Kind::Radical)
            paragraph.marks.push_back({FlowMark::Kind::Radicand, begin, length});
    }
    return block;
}

FlowCell CellOf(const std::string& text, FlowAlign align, SheetStyleKind kind) {
    // A name cell, as HTML's th, on grey.
    return FlowCell{text, align, FontOf(SheetStyleOf(kind).face), kind == SheetStyleKind::NameCell};
}

FlowBlock TableOf(const SheetTable& table) {
    const auto alignOf = [&table](std::size_t column) {
        return column < table.align.size() ? AlignOf(table.align[column]) : FlowAlign::Left;
    };
    FlowTable flow;
    flow.size = SheetStyleOf(SheetStyleKind::Cell).size;
    for (const std::string& name : table.header)
        flow.header.push_back(CellOf(name, FlowAlign::Centre, SheetStyleKind::NameCell));
    for (const auto& row : table.rows) {
        std::vector<FlowCell> cells;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const bool names = table.headerColumn && c % 2 == 0;
            cells.push_back(CellOf(row[c], alignOf(c), names ? SheetStyleKind::NameCell : SheetStyleKind::Cell));
        }
        flow.rows.push_back(std::move(cells));
    }
    return Spaced(FlowBlock{std::move(flow)}, SheetStyleOf(SheetStyleKind::Table));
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
    blocks.push_back(Text(sheet.title, SheetStyleKind::Title));
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
            case SheetBlock::Kind::Heading:
                blocks.push_back(Text(block.text, SheetStyleKind::Heading));
                break;
            case SheetBlock::Kind::Paragraph:
                blocks.push_back(Text(block.text, SheetStyleKind::Body));
                break;
            case SheetBlock::Kind::Table:
                blocks.push_back(TableOf(block.table));
                break;
            case SheetBlock::Kind::Step:
                blocks.push_back(Text(block.text, SheetStyleKind::StepTitle));
                for (const SheetLine& line : block.lines) blocks.push_back(StepLine(line));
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
                    blocks.push_back(Spaced(FlowBlock{FlowPicture{textWidth, height, std::move(items)}},
                                            SheetStyleOf(SheetStyleKind::Picture)));
                } else {
                    blocks.push_back(Text(p.missing, SheetStyleKind::Picture));
                }
                blocks.push_back(Text(p.caption, SheetStyleKind::Caption));
                break;
            }
        }
    }
    return LayOutPages(flow, fonts);
}
