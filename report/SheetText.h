#pragma once

// A line of the sheet's steps as runs: plain text, an exponent, or a radical sign (√) with its radicand under
// its bar. The sheet's writer writes a line in a small markup: "^{…}" an exponent, "√{…}" a radical over what
// the braces hold; neither stands inside the other, and a brace outside them is text. Each format sets the
// runs its own way; the plain text writes an exponent of digits as superscript digits (V², as the units' m³
// are written), any other after a caret in parentheses, (S/e)^(4/3), and a radical as its sign before its
// radicand, √sinα.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SheetRun {
    enum class Kind : std::uint8_t { Plain, Exponent, Radical };
    Kind kind = Kind::Plain;
    std::string text;  // a radical's: its radicand
    bool operator==(const SheetRun&) const = default;
};

using SheetLine = std::vector<SheetRun>;

SheetLine ParseSheetLine(std::string_view markup);

// A text as plain text writes it: its no-break spaces as spaces, for the clipboard and the mail, whose readers
// search and break the lines as they will.
std::string PlainText(std::string_view text);
std::string PlainText(const SheetLine& line);
