#pragma once

// Numbers and their units as texts for reading: the design checks' findings, the study's ranges, the sheet's
// rules and the drawing's reasons write values with these. Independent of the C locale.

#include <string>
#include <string_view>

// At most three decimals, trailing zeros dropped: 0.8064 gives "0.806", 1.2 gives "1.2", 26 gives "26";
// infinities give "∞" and "-∞", a NaN its text in the window's field ("-1.#IND").
std::string ReadableNumber(double value);

// `digits` significant digits, trailing zeros kept to show them: 0.60431 at 4 is "0.6043", 0.6 is "0.6000";
// infinities give "∞" and "-∞", a NaN its text in the window's field, zero "0".
std::string SignificantText(double value, int digits);

// A unit as it follows a value: a degree sign directly ("60°"), any other unit after a blank ("0.9 m/s"), and
// nothing for a pure number.
std::string UnitAfterValue(std::string_view unit);

// A readable value and its unit: "0.9 m/s", "45°", "3".
std::string ReadableQuantity(double value, std::string_view unit);
