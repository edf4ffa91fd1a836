#pragma once

// How wide a text stands in a fixed-width font: two columns for each wide character of the East Asian scripts
// and the full-width forms, one for the rest. The plain-text sheet aligns its tables by it, and the office
// formats share their tables' width out among the columns by it.

#include <string_view>

int TextColumns(std::string_view utf8);
