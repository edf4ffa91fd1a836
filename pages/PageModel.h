#pragma once

// Laid-out pages: everything a page shows, already placed, in the order it is painted. Lengths are in points
// (1/72 inch) from the page's top left corner, y downwards; a writer turns them into its own coordinates (PDF's
// origin is at the bottom left, y upwards). The page layout of the calculation sheet and the chamber drawing
// on a page both produce this; the PDF writer and the printers read nothing else.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The two typefaces of a document: the body in a Song-style face (宋体), headings in a Hei-style face (黑体).
enum class PageFont : std::uint8_t { Body, Heading };

struct PagePoint {
    double x;
    double y;
};

struct PageColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PageColour&) const = default;
};

// A chain of straight segments, stroked, filled, or both.
struct PagePath {
    std::vector<PagePoint> points;
    bool closed = false;
    double lineWidth = 0.5;  // points; 0 draws no stroke
    PageColour stroke;
    std::vector<double> dashes;      // on, off, … in points; empty for a solid line
    std::optional<PageColour> fill;  // a closed path's inside
};

// One run of text in one font and size on one baseline. Every character is placed by the layout: the pen
// starts at `origin` and moves by each advance in turn along the baseline, so that no reader's or printer's
// own metrics can move a character.
struct PageText {
    PageFont font = PageFont::Body;
    double size = 10.5;       // points
    PagePoint origin;         // the start of the baseline
    double angleDegrees = 0;  // counterclockwise as seen on the page, about the origin
    PageColour colour;
    std::u32string text;           // code points
    std::vector<double> advances;  // points, one per code point
};

using PageItem = std::variant<PagePath, PageText>;

struct Page {
    std::vector<PageItem> items;
};

// What a document says of itself (a PDF's document information).
struct PageDocumentInfo {
    std::string title;  // UTF-8
    std::string author;
    std::string subject;
    std::string creator;
};

// A4 portrait unless a caller says otherwise.
constexpr double kA4WidthPoints = 595.2756;   // 210 mm
constexpr double kA4HeightPoints = 841.8898;  // 297 mm
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

struct PageDocument {
    double pageWidth = kA4WidthPoints;
    double pageHeight = kA4HeightPoints;
    std::vector<Page> pages;
    PageDocumentInfo info;
};
