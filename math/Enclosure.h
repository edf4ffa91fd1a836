#pragma once

#include <optional>

#include "FixedPoint.h"

// A real number known to lie within `error` units of the last word of `value`, scaled by 2^exponent: what the
// precise paths of the rounded functions compute, and what decides their rounding.
struct Enclosure {
    FixedPoint value;
    double error = 0;  // an upper bound, in units of value's last word
    int exponent = 0;
};

// The double nearest to every number in the enclosure, if there is one, else nothing: a more precise
// enclosure is needed. The enclosed numbers must lie within the normal doubles.
std::optional<double> Rounded(const Enclosure& e);
