#pragma once

#include <optional>

// x^y when it is exactly halfway between two doubles, rounded to the even one; nothing otherwise. No enclosure,
// however narrow, decides the rounding of such a power, and they are few: x^y with x = 2^e·a and a odd can be an
// odd number b of 54 bits times a power of two only if y = p/q in lowest terms with a = c^q and b = c^p for an
// odd c ≥ 3, so p ≤ 34 (3^p < 2^54) and q a power of two up to 32 (c^q < 2^53).
std::optional<double> MidpointPower(double x, double y);
