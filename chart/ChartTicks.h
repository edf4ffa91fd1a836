#pragma once

// The values an axis is marked at: round numbers, 1, 2 or 5 times a power of ten apart.

#include <string>
#include <vector>

struct AxisTicks {
    double step = 0;
    std::vector<double> values;  // from low to high, each a whole multiple of the step, correctly rounded
};

// The ticks from `low` to `high` with the least round step that makes no more than `intervals` intervals of the
// span; a step of at least 1 for a `whole` quantity (a count). Nothing for a span that is not finite and positive.
AxisTicks RoundTicks(double low, double high, int intervals, bool whole = false);

// A tick's value as its label shows it: as many decimals as the step has, none of them trailing zeros, no "-0".
std::string TickText(double value, double step);
