#include "PowerMidpoint.h"

#include <cmath>
#include <cstdint>

namespace {

// c^n exactly if below `limit`, else nothing.
std::optional<std::uint64_t> PowerBelow(std::uint64_t c, int n, std::uint64_t limit) {
    std::uint64_t power = 1;
    for (int i = 0; i < n; ++i) {
        if (power > limit / c) return std::nullopt;
        power *= c;
    }
    if (power >= limit) return std::nullopt;
    return power;
}

}  // namespace

std::optional<double> MidpointPower(double x, double y) {
    if (!(x > 0) || !(y > 0) || y > 34 || std::isinf(x)) return std::nullopt;
    // y = p/q in lowest terms with q a power of two up to 32.
    double scaled = y * 32;  // exact: a power of two
    if (scaled != std::floor(scaled)) return std::nullopt;
    int q = 32;
    while (q > 1 && std::fmod(scaled, 2) == 0) {
        scaled /= 2;
        q /= 2;
    }
    const int p = static_cast<int>(scaled);
    // x = a·2^e with a odd.
    int e = 0;
    auto a = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &e), 53));
    e -= 53;
    while (a % 2 == 0) {
        a /= 2;
        ++e;
    }
    if (a == 1 || e % q != 0) return std::nullopt;  // a power of two, or 2^(e·p/q) irrational
    // c = a^(1/q) if a is a q-th power: the estimate only proposes, the exact power decides.
    const auto estimate = static_cast<std::uint64_t>(std::llround(std::pow(static_cast<double>(a), 1.0 / q)));
    for (std::uint64_t c = estimate > 1 ? estimate - 1 : 1; c <= estimate + 1; ++c) {
        if (c < 3 || PowerBelow(c, q, a + 1) != a) continue;
        const std::optional<std::uint64_t> b = PowerBelow(c, p, std::uint64_t{1} << 54);
        // Fewer than 54 bits make a double, not a midpoint, which an enclosure decides.
        if (!b || *b < (std::uint64_t{1} << 53)) return std::nullopt;
        // The conversion of b rounds to nearest, ties to even; the power of two is exact for a normal result.
        return std::ldexp(static_cast<double>(*b), e / q * p);
    }
    return std::nullopt;
}
