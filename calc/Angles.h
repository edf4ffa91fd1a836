#pragma once

// Degrees to radians as the design is calculated: with π to seven decimals, 3.1415926, the value the results
// are defined with. Whatever derives a quantity from the design's angles (the checks' velocities, the sheet's
// steps, the drawing's plan and section) turns them with this, so that it agrees with the results it shows.

inline constexpr double kCalculationPi = 3.1415926;

constexpr double DegreesToRadians(double degrees) {
    return (degrees * kCalculationPi) / 180;
}
