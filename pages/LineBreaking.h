#pragma once

// Where a line of mixed Chinese and Latin text may end, and its lines at a given width, as Chinese documents
// are set: a line may end between two Chinese characters, after a closing Chinese mark and before an opening
// one, after the spaces between Latin words and after a hyphen inside a Latin word. It never ends between a
// number and its unit ("0.9 m/s", "24 个"), inside a standard's designation ("GB 50014—2021"), between a
// Chinese character and a Latin one that touch it ("第7.3.3条"), before a closing or pausing mark
// (，。、；：？！）”》) or after an opening one (（“《), nor at a no-break space (U+00A0). A word wider than the
// line is broken between its characters, the last resort that keeps every character on the page.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr char32_t kNoBreakSpace = 0x00A0;

// Whether a line may end just before text[at], 0 < at < size.
bool MayBreakBefore(const std::u32string& text, std::size_t at);

// One line: the characters [begin, end) shown, the spaces after `end` up to the next line's begin hung in the
// margin.
struct LineRange {
    std::size_t begin;
    std::size_t end;
};

// The lines of `text` no wider than `width`, each character as wide as its advance; at least one line (empty
// for an empty text).
std::vector<LineRange> BreakLines(const std::u32string& text, const std::vector<double>& advances, double width);

// The width of the widest piece of `text` that no line may break: the least width its lines can have without
// breaking a word.
double WidestUnbreakable(const std::u32string& text, const std::vector<double>& advances);

// The text with the spaces that no line here ends at, those between a number and its unit and inside a
// standard's designation, as no-break spaces: for a program that breaks the lines itself (a word processor, a
// browser), which then keeps together what these lines keep together. UTF-8 in and out.
std::string WithNoBreakSpaces(std::string_view utf8);
