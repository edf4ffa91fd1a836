#pragma once

// Slow, plainly written references for the number text rules, independent of the implementation under test:
// the formatter starts from the exact decimal expansion of the double and rounds by hand on the digit string;
// the parser matches the grammar with a regular expression and converts with the C library in the C locale.

#include <optional>
#include <string>

std::string ReferenceFormat(double value, int precision);
std::optional<double> ReferenceParse(const std::string& text);
