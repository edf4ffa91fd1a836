#pragma once

// How the screen is cleaned, as the design manuals decide it from the daily screenings: more than 0.2 m³/d is
// more than is raked off by hand, and the screen is cleaned mechanically. The angle and gap rules of
// GB 50014—2021 §7.3 depend on it.

#include "ScreenDesign.h"

// The most screenings a screen cleaned by hand takes, m³/d.
inline constexpr double kMostScreeningsByHand = 0.2;

inline bool CleanedMechanically(const ScreenDesign& design) {
    return design.m_dailyScreenings > kMostScreeningsByHand;
}
