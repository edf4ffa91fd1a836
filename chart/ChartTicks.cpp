#include "ChartTicks.h"

#include <cmath>

#include "DecimalText.h"

namespace {

// k · m · 10^exponent, correctly rounded: the integer k · m divided by an exact power of ten, not a sum of steps.
double Multiple(double k, double m, int exponent) {
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent < 0 ? k * m / power : k * m * power;
}

}  // namespace

AxisTicks RoundTicks(double low, double high, int intervals, bool whole) {
    AxisTicks ticks;
    const double span = high - low;
    if (!(std::isfinite(span) && span > 0) || intervals < 1) return ticks;
    const double least = span / intervals;
    int exponent = static_cast<int>(std::floor(std::log10(least)));
    double factor = 0;
    for (;;) {
        for (double m : {1.0, 2.0, 5.0}) {
            if (Multiple(1, m, exponent) >= least * (1 - 1e-12)) {
                factor = m;
                break;
            }
        }
        if (factor != 0) break;
        ++exponent;
    }
    if (whole && exponent < 0) {
        exponent = 0;
        factor = 1;
    }
    ticks.step = Multiple(1, factor, exponent);
    const double first = std::ceil(low / ticks.step - 1e-9);
    const double last = std::floor(high / ticks.step + 1e-9);
    for (double k = first; k <= last; ++k) ticks.values.push_back(Multiple(k, factor, exponent));
    return ticks;
}

std::string TickText(double value, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return FixedDecimals(value, decimals);
}
