#include "PrecisePaths.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Enclosure.h"
#include "PowerMidpoint.h"
#include "PreciseMath.h"

namespace {

// The first enclosure's words of fraction, and the widest the wider ones go to: never reached, as no result of a
// double argument comes within 2^-4096 of a midpoint unless it is one.
constexpr int kFirstWords = 2;
constexpr int kWidestWords = 64;

// An enclosure of 128 bits, if it decides the rounding.
template <typename Enclose>
std::optional<double> Enclosed128(RoundedFunction function, Enclose enclose) {
    CountSlowPath(function, SlowPath::Third);
    return Rounded(enclose(kFirstWords));
}

// Enclosures of twice that width and more, doubled until one decides.
template <typename Enclose>
double EnclosedWider(RoundedFunction function, Enclose enclose) {
    CountSlowPath(function, SlowPath::Wider);
    for (int words = 2 * kFirstWords;; words *= 2) {
        const Enclosure e = enclose(words);
        if (const std::optional<double> r = Rounded(e)) return *r;
        if (words >= kWidestWords) return e.value.Rounded(e.exponent);
    }
}

// x − k·π/2 for the k nearest to x/(π/2), exact in fixed point but for π/2's own error, and k mod 4. k in two
// steps: the double estimate x·2/π is within 2^-52 of itself, up to 2^10 away for |x| near 2^62, and the second
// step corrects it from the first remainder.
FixedPoint Reduced(double x, int words, int& quadrant, double& error) {
    const Enclosure halfPi = HalfPi(words);
    FixedPoint r(x, words);
    std::int64_t k = 0;
    error = 0;
    for (int step = 0; step < 2; ++step) {
        const double estimate = std::nearbyint(r.Approximation() * 0.6366197723675814);
        const auto size = static_cast<std::uint64_t>(std::fabs(estimate));
        const FixedPoint multiple = halfPi.value.Times(size);
        r = estimate < 0 ? r + multiple : r - multiple;
        k += static_cast<std::int64_t>(estimate);
        error += halfPi.error * static_cast<double>(size);
    }
    quadrant = static_cast<int>(k & 3);
    return r;
}

Enclosure Negated(Enclosure e) {
    e.value = -e.value;
    return e;
}

Enclosure SinEnclosure(double x, int words) {
    int quadrant = 0;
    double reductionError = 0;
    const FixedPoint r = Reduced(x, words, quadrant, reductionError);
    // Both have slopes of at most 1: the reduction's error passes unchanged.
    Enclosure e = quadrant % 2 == 0 ? SineOf(r) : CosineOf(r);
    e.error += reductionError;
    return quadrant >= 2 ? Negated(e) : e;
}

Enclosure TanEnclosure(double x, int words) {
    int quadrant = 0;
    double reductionError = 0;
    const FixedPoint r = Reduced(x, words, quadrant, reductionError);
    Enclosure sine = SineOf(r);
    Enclosure cosine = CosineOf(r);
    sine.error += reductionError;
    cosine.error += reductionError;
    // tan(r + k·π/2) is tan r for even k and −cos r / sin r for odd k.
    if (quadrant % 2 == 0) return Quotient(sine, cosine);
    return Negated(Quotient(cosine, sine));
}

Enclosure PowEnclosure(double base, double exponent, int words) {
    // y·ln x needs as many more words as y has above 2^64 in its integer part to keep its units: none here, as a
    // normal power has |y·ln x| < 746 and |ln x| ≥ 2^-53, so |y| < 2^63.
    const Enclosure log = LogOf(base, words);
    const FixedPoint y(exponent, words);  // within a unit
    // |ln x| < 745: y's truncation costs that many units at most.
    const double logSize = std::fabs(log.value.Approximation()) + 1;
    const Enclosure t{y * log.value, 1 + std::fabs(exponent) * log.error + logSize, 0};
    return ExpOf(t);
}

}  // namespace

double PreciseSin(double x) {
    const auto enclose = [x](int words) { return SinEnclosure(x, words); };
    if (const std::optional<double> r = Enclosed128(RoundedFunction::Sin, enclose)) return *r;
    return EnclosedWider(RoundedFunction::Sin, enclose);
}

double PreciseTan(double x) {
    const auto enclose = [x](int words) { return TanEnclosure(x, words); };
    if (const std::optional<double> r = Enclosed128(RoundedFunction::Tan, enclose)) return *r;
    return EnclosedWider(RoundedFunction::Tan, enclose);
}

double PrecisePow(double base, double exponent) {
    const auto enclose = [base, exponent](int words) { return PowEnclosure(base, exponent, words); };
    if (const std::optional<double> r = Enclosed128(RoundedFunction::Pow, enclose)) return *r;
    if (const std::optional<double> midpoint = MidpointPower(base, exponent)) return *midpoint;
    return EnclosedWider(RoundedFunction::Pow, enclose);
}
