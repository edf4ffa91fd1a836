#pragma once

// How wide a text stands in columns of half an em: two for each wide character of the East Asian scripts and the
// full-width forms, one for the rest, as a fixed-width font shows it; or, as a Chinese face sets it, two as well
// for the Greek letters, the dashes, primes and mathematical signs that such faces draw full-width (—, α, ′,
// √, ≤, ×, °). The plain-text sheet aligns its tables by the first, and the office formats share their tables'
// width out among the columns by the second.

#include <cstdint>
#include <string_view>

enum class ColumnMeasure : std::uint8_t { FixedWidthFont, ChineseFace };

int TextColumns(std::string_view utf8, ColumnMeasure measure = ColumnMeasure::FixedWidthFont);

// The columns of the widest piece of the text that a line should not break: a run between spaces that holds no
// wide character, or one wide character; a number and the unit after it are one piece ("0.769 m/s"), and so are
// the words on either side of a no-break space.
int WidestUnbreakableColumns(std::string_view utf8, ColumnMeasure measure = ColumnMeasure::FixedWidthFont);
