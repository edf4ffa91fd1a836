#pragma once

// How the screen is cleaned, as the design manuals decide it from the daily screenings: more than is raked off
// by hand (rule::kMostScreeningsByHand) and the screen is cleaned mechanically. The angle and gap rules of
// GB 50014—2021 §7.3 depend on it.

#include "DesignRules.h"
#include "ScreenDesign.h"

inline bool CleanedMechanically(const ScreenDesign& design) {
    return design.m_dailyScreenings > rule::kMostScreeningsByHand.value;
}
