#pragma once

// A tooltip's text broken into lines as the program means them, the same on every backend: the system's own
// breaking, which breaks wherever a line is full, would part a standard's designation or a number from its unit.
//
// Each line of `text` (UTF-8, lines parted by '\n') is broken, greedily, so that no line is wider than `columns`
// (a CJK or full-width character counts two, any other one), at a space, which the break replaces, between two
// CJK characters, before an opening CJK mark (（「) or after a closing one (，。：）), never before a closing
// mark or after an opening one. A space never breaks
// between a name of capitals or digits and a number ("GB 50014—2021"), nor between a number and the unit after
// it ("1.2 m/s", "0.806 m³/d"). A piece wider than a line stays whole on a line of its own.

#include <string>
#include <string_view>

std::string BreakToolTipLines(std::string_view text, int columns);

// The width, in columns, to which the backends break their tooltips.
constexpr int kToolTipColumns = 60;
