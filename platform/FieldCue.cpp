#include "FieldCue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CueColour kLightAmber{0xFF, 0xD8, 0x70};
constexpr CueColour kDarkAmber{0x5C, 0x40, 0x00};

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(CueColour c) {
    const auto linear = [](std::uint8_t channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

}  // namespace

double ContrastRatio(CueColour a, CueColour b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CueColour WarningTint(CueColour text) {
    return ContrastRatio(kLightAmber, text) >= ContrastRatio(kDarkAmber, text) ? kLightAmber : kDarkAmber;
}
