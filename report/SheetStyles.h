#pragma once

// The calculation sheet's styles, one for each kind of block the writers set, in points: the face, the size,
// the space before and after, the indent of every line from the left margin, whether the block is centred and
// whether it stands on the page of what follows. The PDF's pages (SheetPages.cpp) take them as they are, the
// Word document (SheetDocx.cpp) in twentieths and halves of a point, the OpenDocument text (SheetOdt.cpp) in
// millimetres and points.

#include <cstdint>

enum class SheetFace : std::uint8_t { Song, Hei };  // the body's face and the headings'

enum class SheetStyleKind : std::uint8_t {
    Body,           // a paragraph; the word processors' base style, which the others build on
    Title,          // the sheet's title, at the top of the first page
    Heading,        // a section: "一、设计依据"
    StepTitle,      // a numbered step of the calculation: "1. 格栅间隙数 n"
    StepLine,       // a step's lines: the formula with symbols, values and result
    Table,          // a table as a block, the space round it; its cells have styles of their own
    Cell,           // a table's cell
    NameCell,       // a table's header cell, and a title block's cell that names the one after it
    Picture,        // the chamber drawing, or in its place why it cannot be drawn
    Caption,        // under the picture
    RunningHeader,  // the word processors' header: 工程名称 at the left, the title at the right
    RunningFooter,  // the word processors' footer: "第 N 页 共 M 页"
    // The PDF's pages set their header and footer in the page layout (pages/PageLayout.cpp), at 9 pt.
};

struct SheetStyle {
    SheetFace face;
    double size;    // pt
    double before;  // pt, left out at the top of a page
    double after;   // pt
    double indent;  // pt
    bool centred;
    bool keepWithNext;
};

const SheetStyle& SheetStyleOf(SheetStyleKind kind);

// A face by the name a Chinese Windows gives it: 宋体, 黑体.
const char* SheetFaceName(SheetFace face);
