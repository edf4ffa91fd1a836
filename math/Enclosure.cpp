#include "Enclosure.h"

#include <cmath>
#include <cstdint>

std::optional<double> Rounded(const Enclosure& e) {
    // Beyond 2^62 units the enclosure is far too wide to decide anything.
    if (!(e.error < 0x1p62)) return std::nullopt;
    const int words = e.value.FractionWords();
    const FixedPoint margin = FixedPoint::Unit(words).Times(static_cast<std::uint64_t>(std::ceil(e.error)));
    const double below = (e.value - margin).Rounded(e.exponent);
    const double above = (e.value + margin).Rounded(e.exponent);
    if (below != above) return std::nullopt;
    return below;
}
