#include "DesignCalculation.h"

#include <cmath>
#include <cstdint>

#include "Angles.h"
#include "Conversions.h"
#include "RoundedMath.h"

namespace {

// Rounds to a whole number, an exact half going down: a fractional part rounds up only when it exceeds one
// half. The truncated value plus one is formed in 64 bits, so it cannot overflow; an unordered comparison
// (NaN) takes the round-up branch, whose truncation then gives 0.
double RoundHalfDown(double value) {
    const std::int64_t truncated = TruncateToInt32(value);
    if (static_cast<double>(truncated + 1) < value + 0.5 || std::isnan(value)) {
        return TruncateToInt32(value + 0.5);
    }
    return static_cast<double>(truncated);
}

// The screen width to the nearest 0.1 m, an exact half going down, held in single precision. Unlike the gap
// count, the round-up branch here adds one to the truncated value: a NaN or plus-infinite width gives 0.1 m.
float RoundWidthToTenth(float width) {
    const double tenths = static_cast<double>(width) * static_cast<double>(10.0f);  // exact in double
    const std::int64_t truncated = TruncateToInt32(tenths);
    const bool roundUp = static_cast<double>(truncated + 1) < tenths + 0.5 || std::isnan(tenths);
    const float rounded = NarrowToFloat(static_cast<double>(roundUp ? truncated + 1 : truncated));
    return NarrowToFloat(static_cast<double>(rounded) / 10);
}

}  // namespace

void CalculateDesign(ScreenDesign& d) {
    // The screen angle's sine and tangent (steps 1, 4 and 10) and the expansion angle's tangent (step 7).
    const SineAndTangents angles =
        RoundedSinAndTans(DegreesToRadians(d.m_screenAngle), DegreesToRadians(d.m_expansionAngle));

    // 1. Number of gaps, fractional.
    d.m_gapCount = (std::sqrt(angles.sine) * d.m_flow) / ((d.m_barGap * d.m_waterDepth) * d.m_screenVelocity);

    // 2. Number of gaps taken.
    d.m_gapCountTaken = RoundHalfDown(d.m_gapCount);

    // 3. Screen width from the fractional gap count, stored in single precision, then rounded to 0.1 m.
    d.m_screenWidth = NarrowToFloat(((d.m_gapCount - 1) * d.m_barWidth) + (d.m_barGap * d.m_gapCount));
    d.m_screenWidth = RoundWidthToTenth(d.m_screenWidth);

    // 4. Head loss through the clean screen. The exponent is the decimal 1.33333333, not 4/3.
    const double dynamicTerm =
        ((RoundedPow(d.m_barWidth / d.m_barGap, 1.33333333) * static_cast<double>(d.m_shapeFactor)) *
         d.m_screenVelocity) *
        d.m_screenVelocity;
    d.m_cleanHeadLoss = (angles.sine * dynamicTerm) / (2 * d.m_gravity);

    // 5. Head loss through the clogged screen.
    d.m_headLoss = d.m_cleanHeadLoss * d.m_cloggingFactor;

    // 6. Depth behind the screen.
    d.m_depthAfter = (d.m_waterDepth + d.m_headLoss) + d.m_freeboard;

    // 7. and 8. Inlet widening from the rounded single-precision width, and the outlet narrowing.
    d.m_inletLength = (static_cast<double>(d.m_screenWidth) - d.m_channelWidth) / (2 * angles.otherTangent);
    d.m_outletLength = d.m_inletLength / 2;

    // 9. Depth in front of the screen.
    d.m_depthBefore = d.m_waterDepth + d.m_freeboard;

    // 10. Chamber length: the bar field plus 0.5 m of straight channel before it and 1.0 m behind it.
    d.m_chamberLength = (d.m_depthBefore / angles.tangent) + (((d.m_inletLength + d.m_outletLength) + 0.5) + 1.0);

    // 11. Daily screenings, m3/d, from the mean flow Q / K总.
    d.m_dailyScreenings = ((d.m_flow * d.m_screeningsRate) * 86400) / (d.m_peakFactor * 1000);
}
