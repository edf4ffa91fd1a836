#pragma once

// A document before it is laid out on pages: blocks in reading order (paragraphs, tables, pictures), the
// page's size and margins, and the running header and footer that every page carries. The page layout turns
// it into pages (PageModel.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "PageModel.h"

enum class FlowAlign : std::uint8_t { Left, Centre, Right };

// A part of a paragraph's text set apart, its characters [begin, end) counted in code points: an exponent,
// raised and smaller (ExponentSetting.h), or a radicand under the bar of the radical sign (√) that stands just
// before it.
struct FlowMark {
    enum class Kind : std::uint8_t { Exponent, Radicand };
    Kind kind;
    std::size_t begin;
    std::size_t end;
};

// Lengths are points.
struct FlowParagraph {
    std::string text;  // UTF-8
    PageFont font = PageFont::Body;
    double size = 10.5;
    FlowAlign align = FlowAlign::Left;
    double indent = 0;  // of every line, from the left margin
    std::vector<FlowMark> marks = {};
};

struct FlowCell {
    std::string text;
    FlowAlign align = FlowAlign::Left;
    PageFont font = PageFont::Body;
    bool shaded = false;  // a header cell's grey ground
};

// A table with borders, its columns as wide as their content asks within the text width. A row never splits
// across pages; the header row, when there is one, stands again at the top of every page the table goes on to.
struct FlowTable {
    std::vector<FlowCell> header;
    std::vector<std::vector<FlowCell>> rows;
    double size = 10.5;
};

// A vector picture at its own size, scaled to the text width (and down to a page's height when taller).
struct FlowPicture {
    double width = 0;
    double height = 0;
    std::vector<PageItem> items;  // from the top left of the picture, y down
};

struct FlowBlock {
    std::variant<FlowParagraph, FlowTable, FlowPicture> content;
    double spaceBefore = 0;  // left out at the top of a page
    double spaceAfter = 0;
    bool keepWithNext = false;  // on the page of what follows: a heading, a step's title, a picture's caption
};

struct PageMargins {
    double left = 25 * kPointsPerMillimetre;
    double top = 25 * kPointsPerMillimetre;
    double right = 20 * kPointsPerMillimetre;
    double bottom = 20 * kPointsPerMillimetre;
};

struct PageFrame {
    double width = kA4WidthPoints;
    double height = kA4HeightPoints;
    PageMargins margins;
    // The running header above the text, with a rule under it; none when both are empty.
    std::string headerLeft;
    std::string headerRight;
    // Centred under the text on every page; "%1" stands for the page's number and "%2" for the pages' count.
    std::string footer;
};

struct FlowDocument {
    PageFrame frame;
    std::vector<FlowBlock> blocks;
    PageDocumentInfo info;
};
