#pragma once

// The batch calculation: a CSV of designs, one per row, under a header of input symbols (any subset, any
// order), each row read by the window's text rules (a missing column or an empty cell takes the input's
// default), calculated and written with all 25 values as the window shows them and the count of the design
// checks' warnings. Rows stream through one at a time, so any number of them takes the same memory.

#include <istream>
#include <optional>
#include <ostream>

#include "CsvReader.h"

// The first thing wrong with the input, where it is; nothing when every row was calculated and written.
std::optional<CsvError> CalculateBatch(std::istream& in, std::ostream& out);
