#pragma once

// The numbers of the design rules, each stated once in the unit its texts show: GB 50014—2021 §7.3 and the
// design manuals' usual values. The design checks compare with their values and write their texts; the
// cleaning method, the calculation sheet, the study and the drawing take them from here.

#include "StatedNumber.h"

namespace rule {

// §7.3.3: the velocity through the screen.
inline constexpr StatedRange kScreenVelocity =
    Between(Stated("0.6", kMetresPerSecond), Stated("1.0", kMetresPerSecond));
// §7.3.3: the angle of a screen cleaned mechanically (drum screens excepted), and by hand.
inline constexpr StatedNumber kLeastMechanicalAngle = Stated("60", kDegrees);
inline constexpr StatedRange kMechanicalAngle = Between(kLeastMechanicalAngle, Stated("90", kDegrees));
inline constexpr StatedRange kHandAngle = Between(Stated("30", kDegrees), kLeastMechanicalAngle);

// §7.3.2: the bar gap by the class of the screen. A superfine screen's gap is at most 1 mm, a fine screen's
// 1.5—10 mm; a coarse screen's 16—25 mm cleaned mechanically and 25—40 mm by hand, and up to 100 mm in special
// cases only.
inline constexpr StatedNumber kMostSuperfineGap = Stated("1", kMillimetres);
inline constexpr StatedRange kFineGap = Between(Stated("1.5", kMillimetres), Stated("10", kMillimetres));
inline constexpr StatedNumber kLeastCoarseGap = Stated("16", kMillimetres);
inline constexpr StatedNumber kCoarseGapOfBothMethods = Stated("25", kMillimetres);
inline constexpr StatedNumber kMostCoarseGap = Stated("40", kMillimetres);
inline constexpr StatedNumber kMostSpecialCoarseGap = Stated("100", kMillimetres);
inline constexpr StatedRange kMechanicalCoarseGap = Between(kLeastCoarseGap, kCoarseGapOfBothMethods);
inline constexpr StatedRange kHandCoarseGap = Between(kCoarseGapOfBothMethods, kMostCoarseGap);
inline constexpr StatedRange kCoarseGap = Between(kLeastCoarseGap, kMostCoarseGap);
inline constexpr StatedRange kSpecialCoarseGap = {kMostCoarseGap, kMostSpecialCoarseGap, true, false};

// §7.3.5: the working platform stands this much above the highest design water level in front of the screen.
inline constexpr StatedNumber kPlatformAboveWater = Stated("0.5", kMetres);

// §7.3.6: the walkways of the working platform: on both sides 0.7—1.0 m; in front at least 1.5 m where the
// screen is cleaned mechanically, 1.2 m by hand.
inline constexpr StatedRange kSideWalkway = Between(Stated("0.7", kMetres), Stated("1.0", kMetres));
inline constexpr StatedNumber kMechanicalFrontWalkway = Stated("1.5", kMetres);
inline constexpr StatedNumber kManualFrontWalkway = Stated("1.2", kMetres);

// Design manuals: more screenings a day than a screen cleaned by hand takes call for mechanical cleaning.
inline constexpr StatedNumber kMostScreeningsByHand = Stated("0.2", kCubicMetresPerDay);
// Design manuals: mechanical screens are not fewer than this, standby included.
inline constexpr StatedNumber kLeastMechanicalScreens = Stated("2", kScreens);
// Design manuals: the velocity in the channel in front of the screen; below the lower end, at the mean flow,
// the channel silts up.
inline constexpr StatedRange kChannelVelocity =
    Between(Stated("0.4", kMetresPerSecond), Stated("0.9", kMetresPerSecond));
// Design manuals: the screenings retained per 10³ m³ of sewage, by the bar gap (0.10—0.05 for 16—25 mm,
// 0.03—0.01 for 30—50 mm; a finer gap retains more).
inline constexpr StatedRange kCoarseGapScreenings =
    Between(Stated("0.05", kScreeningsRate), Stated("0.10", kScreeningsRate));
inline constexpr StatedRange kWideGap = Between(Stated("30", kMillimetres), Stated("50", kMillimetres));
inline constexpr StatedRange kWideGapScreenings =
    Between(Stated("0.01", kScreeningsRate), Stated("0.03", kScreeningsRate));
// Design manuals: the head loss through the screen, usually 0.08—0.15 m and at most the upper end.
inline constexpr StatedNumber kMostHeadLoss = Stated("0.15", kMetres);
inline constexpr StatedRange kUsualHeadLoss = Between(Stated("0.08", kMetres), kMostHeadLoss);
// Design manuals: the spreading angle of the inlet widening.
inline constexpr StatedNumber kMostExpansionAngle = Stated("20", kDegrees);
// Design manuals: the contraction coefficient ε of square bars, which is no shape factor β.
inline constexpr StatedNumber kSquareBarContraction = Stated("0.64");
// Design manuals: screenings of about 80 % water weigh about 960 kg/m³.
inline constexpr StatedNumber kScreeningsWater = Stated("80", kPercent);
inline constexpr StatedNumber kScreeningsDensity = Stated("960", kKilogramsPerCubicMetre);

}  // namespace rule
