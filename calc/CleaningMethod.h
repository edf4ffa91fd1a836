#pragma once

// How the screen is cleaned: by machine or by hand. The design manuals call for mechanical cleaning where the
// works' screenings exceed what is raked off by hand (0.2 m³/d), and allow either below it; GB 50014—2021
// §7.3.2 and §7.3.3 then hold the gap and the angle to the bands of the method. The engineer may choose the
// method; left to the program (自动), it is decided in this order: the works' daily screenings, then a fine or
// superfine screen (cleaned mechanically), then the screen's angle (60° and steeper mechanically).

#include <cstdint>

#include "DesignRules.h"
#include "ScreenDesign.h"

enum class CleaningChoice : std::uint8_t { Auto, Mechanical, Manual };

enum class CleaningMethod : std::uint8_t { Mechanical, Manual };

// Why the method is what it is.
enum class CleaningBasis : std::uint8_t {
    WorksScreenings,  // the screens at work take more than 0.2 m³/d: mechanical
    FineGap,          // a fine or superfine screen, e ≤ 10 mm: mechanical
    Angle,            // 60° and steeper mechanical, flatter by hand
    Designer,         // the engineer's choice
};

struct CleaningDecision {
    CleaningMethod method;
    CleaningBasis basis;
    bool Mechanical() const { return method == CleaningMethod::Mechanical; }
};

// The daily screenings of the screens at work together, m³/d: the working count times W.
inline double WorksScreenings(const ScreenDesign& design, int workingScreens) {
    return workingScreens * design.m_dailyScreenings;
}

// More screenings a day than are raked off by hand.
inline bool ScreeningsCallForMachines(double worksScreenings) {
    return worksScreenings > rule::kMostScreeningsByHand.value;
}

inline CleaningDecision DecideCleaning(const ScreenDesign& design, int workingScreens, CleaningChoice choice) {
    using enum CleaningMethod;
    if (choice != CleaningChoice::Auto)
        return {choice == CleaningChoice::Mechanical ? Mechanical : Manual, CleaningBasis::Designer};
    if (ScreeningsCallForMachines(WorksScreenings(design, workingScreens)))
        return {Mechanical, CleaningBasis::WorksScreenings};
    if (design.m_barGap <= rule::kFineGap.high.value) return {Mechanical, CleaningBasis::FineGap};
    return {design.m_screenAngle >= rule::kLeastMechanicalAngle.value ? Mechanical : Manual, CleaningBasis::Angle};
}
