#pragma once

// A finite number in fixed point with at most `decimals` decimals, rounded to nearest from the exact binary
// value (ties to even), trailing zeros and a bare point dropped, and "-0" written "0": 0.8064 at 3 is "0.806",
// 26 is "26", -0.0004 at 3 is "0". Independent of the C locale. What a text shows for infinity and NaN is the
// caller's rule; here either gives "0".

#include <string>

std::string FixedDecimals(double value, int decimals);

// A finite number in fixed point with exactly `decimals` decimals, trailing zeros kept (0.8 at 2 is "0.80"),
// rounded as above; "0" for what is not finite. Independent of the C locale.
std::string FixedPoint(double value, int decimals);
