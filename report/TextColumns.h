#pragma once

// How wide a text stands in a fixed-width font: two columns for each wide character of the East Asian scripts
// and the full-width forms, one for the rest. The plain-text sheet aligns its tables by it, and the office
// formats share their tables' width out among the columns by it.

#include <string_view>

int TextColumns(std::string_view utf8);

// The columns of the widest piece of the text that a line should not break: a run between spaces that holds no
// wide character, or one wide character; a number and the unit after it are one piece ("0.769 m/s").
int WidestUnbreakableColumns(std::string_view utf8);
