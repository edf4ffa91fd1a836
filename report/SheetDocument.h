#pragma once

// A calculation sheet as a document: a title and blocks in reading order, each a heading, a paragraph, a
// table, a numbered step of the calculation or a picture. The renderers turn it into HTML and plain text, and
// the writers into pages, a Word document and an OpenDocument text. A space that no line may end at, between a
// number and its unit, is a no-break space (U+00A0) in every text, so that every format keeps them together.

#include <cstdint>
#include <string>
#include <vector>

#include "SheetText.h"

enum class CellAlign : std::uint8_t { Left, Centre, Right };

struct SheetTable {
    std::vector<std::string> header;
    std::vector<CellAlign> align;  // one per column
    std::vector<std::vector<std::string>> rows;
    // Each row in pairs of a name and the value it names, as in a title block: the first, third, fifth ...
    // column (every other one, from the first) holds names, set as header cells on grey (th in the HTML, the
    // Hei face in the PDF's pages, the Word document and the OpenDocument text); the plain text sets them as
    // any other cell.
    bool headerColumn = false;
};

struct SheetPicture {
    double widthMillimetres = 0;
    double heightMillimetres = 0;
    std::string caption;
    std::string missing;  // when the picture cannot be drawn: why, shown in its place
};

struct SheetBlock {
    enum class Kind : std::uint8_t { Heading, Paragraph, Table, Step, Picture };
    Kind kind;
    std::string text;              // a heading's or a paragraph's text; a step's title, "1. 格栅间隙数 n"
    std::vector<SheetLine> lines;  // a step's lines: the formula with symbols, values and result
    SheetTable table;
    SheetPicture picture;
};

struct SheetDocument {
    std::string title;
    std::vector<SheetBlock> blocks;
};
