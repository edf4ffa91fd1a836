#include "ScreenAsBuilt.h"

#include <cmath>
#include <limits>

#include "Angles.h"
#include "RoundedMath.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double VelocityThroughGaps(const ScreenDesign& d, double gaps) {
    const double divisor = (d.m_barGap * d.m_waterDepth) * gaps;
    if (!(gaps >= 1) || divisor == 0) return kNaN;
    return (std::sqrt(RoundedSin(DegreesToRadians(d.m_screenAngle))) * d.m_flow) / divisor;
}

double TakenGapVelocity(const ScreenDesign& d) {
    return VelocityThroughGaps(d, d.m_gapCountTaken);
}

double BuiltGapCount(const ScreenDesign& d) {
    const double pitch = d.m_barWidth + d.m_barGap;
    const double width = static_cast<double>(d.m_screenWidth) + kScreenWidthResolution;
    if (!(pitch > 0) || !std::isfinite(width)) return kNaN;
    return std::floor((width + d.m_barWidth) / pitch);
}

double BuiltVelocity(const ScreenDesign& d) {
    return VelocityThroughGaps(d, BuiltGapCount(d));
}
