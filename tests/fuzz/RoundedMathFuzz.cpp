// Any two doubles, the extremes included, as the arguments of the rounded sin, tan and pow: none stops on
// undefined behaviour (the sanitizers abort), and each result is a NaN, an infinity or a zero exactly where the
// C library's is, and otherwise within one unit in the last place of the C library's, whose functions are
// faithful (an error below one unit); sin x, tan x and tan y together give the three functions' bits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "RoundedMath.h"

namespace {

void ExpectClose(double rounded, double library) {
    if (std::isnan(library) != std::isnan(rounded)) std::abort();
    if (std::isnan(library)) return;
    if (std::isinf(library) || library == 0) {
        if (rounded != library) std::abort();
        return;
    }
    if (rounded != library && std::nextafter(library, rounded) != rounded) std::abort();
}

// The same double, any NaN being the same as any other.
bool SameBits(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double x = 0;
    double y = 0;
    if (size < sizeof x + sizeof y) return 0;
    std::memcpy(&x, data, sizeof x);
    std::memcpy(&y, data + sizeof x, sizeof y);
    const double sine = RoundedSin(x);
    const double tangent = RoundedTan(x);
    ExpectClose(sine, std::sin(x));
    ExpectClose(tangent, std::tan(x));
    const SineAndTangents all = RoundedSinAndTans(x, y);
    if (!SameBits(all.sine, sine) || !SameBits(all.tangent, tangent) || !SameBits(all.otherTangent, RoundedTan(y)))
        std::abort();
    ExpectClose(RoundedPow(x, y), std::pow(x, y));
    // The bar shape term of every ratio of bar width to gap.
    ExpectClose(RoundedPow(std::fabs(x), 1.33333333), std::pow(std::fabs(x), 1.33333333));
    return 0;
}
