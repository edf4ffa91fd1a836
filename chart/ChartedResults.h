#pragma once

// The results a study's chart can show, one panel each: 取n, B, V′, h1, H, L and W, with the band that the
// design checks allow each of them.

#include <optional>
#include <span>
#include <string_view>

#include "DesignMember.h"
#include "ScreenDesign.h"

struct ChartedResult {
    DesignMember member;                     // the record's member, or the one a check of `derived` is on
    double (*derived)(const ScreenDesign&);  // a value formed of the record, when not null: V′
    std::string_view symbol;                 // empty: the member's own
    std::string_view name;                   // empty: the member's own
    std::string_view unit;                   // with `symbol` empty, the member's own
    bool whole;                              // a count, marked at whole numbers
    // The quantity a check holds to a range instead of this one, and the value of this one at an end of that
    // range: the widening B − B1 for the width B.
    double (*checkedAs)(const ScreenDesign&) = nullptr;
    double (*fromChecked)(const ScreenDesign&, double) = nullptr;

    double ValueIn(const ScreenDesign& design) const;
    std::string_view Symbol() const;
    std::string_view Name() const;
    std::string_view Unit() const;
};

std::span<const ChartedResult> ChartedResults();

// The values of the result that no warning of the checks objects to in the design: the intersection of the
// ranges of the warning checks on it, an end infinite when no check bounds it. None when no check has one.
struct AllowedBand {
    double low;
    double high;
};
std::optional<AllowedBand> AllowedBandOf(const ChartedResult& result, const ScreenDesign& design);
