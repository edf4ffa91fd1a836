#include "ParagraphPieces.h"

#include "LineBox.h"
#include "LineBreaking.h"
#include "SetText.h"
#include "TextAlignment.h"

std::vector<PagePiece> ParagraphPieces(const FlowParagraph& paragraph, const PageFonts& fonts, double left,
                                       double width) {
    const SetText set = SetIn(fonts, paragraph.font, paragraph.size, paragraph.text, paragraph.marks);
    const LineBox box = LineBoxOf(fonts.Of(paragraph.font), paragraph.size, kParagraphLineSpacing);
    const double lineWidth = width - paragraph.indent;
    std::vector<PagePiece> pieces;
    for (const LineRange& line : BreakLines(set.text, set.advances, lineWidth)) {
        PagePiece piece;
        piece.height = box.height;
        const double x =
            AlignedStart(paragraph.align, left + paragraph.indent, lineWidth, set.Width(line.begin, line.end));
        Page page;
        set.Place(line.begin, line.end, {x, box.baseline}, {}, page);
        piece.items = std::move(page.items);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
