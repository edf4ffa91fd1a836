#include "ParameterStudy.h"

#include <algorithm>
#include <cmath>

#include "DesignCalculation.h"
#include "DesignChecks.h"

namespace {

struct Sweep {
    const ScreenDesign& base;
    DesignMember input;
    double tolerance;  // of a step's or a range end's place

    StudyPoint At(double value) const {
        ScreenDesign design = base;
        SetValue(design, input, value);
        CalculateDesign(design);
        return {value, design, CountDesignWarnings(design)};
    }
};

bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Whether neither 取n nor B differs between the two designs.
bool SameSteps(const ScreenDesign& a, const ScreenDesign& b) {
    return SameNumber(a.m_gapCountTaken, b.m_gapCountTaken) &&
           SameNumber(static_cast<double>(a.m_screenWidth), static_cast<double>(b.m_screenWidth));
}

bool Feasible(const StudyPoint& point) {
    return point.warnings == 0;
}

// Halves the interval from `low` to `high` until every step of 取n or B in it lies between two values a
// tolerance apart, and appends the values on both sides of each to `sides`.
void FindSteps(const Sweep& sweep, const StudyPoint& low, const StudyPoint& high, std::vector<StudyPoint>& sides) {
    if (SameSteps(low.design, high.design)) return;
    const double middle = low.value + (high.value - low.value) / 2;
    if (high.value - low.value <= sweep.tolerance || !(middle > low.value && middle < high.value)) {
        sides.push_back(low);
        sides.push_back(high);
        return;
    }
    const StudyPoint centre = sweep.At(middle);
    FindSteps(sweep, low, centre, sides);
    FindSteps(sweep, centre, high, sides);
}

// The two values a tolerance apart between `low` and `high` where the feasibility changes; `low` and `high`
// differ in it.
std::pair<double, double> FeasibilityChange(const Sweep& sweep, double low, double high) {
    const bool lowFeasible = Feasible(sweep.At(low));
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (high - low <= sweep.tolerance || !(middle > low && middle < high)) return {low, high};
        (Feasible(sweep.At(middle)) == lowFeasible ? low : high) = middle;
    }
}

std::vector<FeasibleRange> FeasibleRanges(const Sweep& sweep, const std::vector<StudyPoint>& points) {
    std::vector<FeasibleRange> ranges;
    bool open = Feasible(points.front());
    double start = points.front().value;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const StudyPoint& before = points[i - 1];
        const StudyPoint& after = points[i];
        if (Feasible(after) == open) continue;
        const auto [last, first] = FeasibilityChange(sweep, before.value, after.value);
        if (open) {
            ranges.push_back({start, last});
        } else {
            start = first;
        }
        open = !open;
    }
    if (open) ranges.push_back({start, points.back().value});
    return ranges;
}

}  // namespace

ParameterStudy RunParameterStudy(const ScreenDesign& design, DesignMember input, double from, double to,
                                 int count) {
    ParameterStudy study;
    study.input = input;
    study.from = from;
    study.to = to;
    if (!(std::isfinite(from) && std::isfinite(to) && from < to && std::isfinite(to - from)) || count < 2) {
        return study;
    }
    const Sweep sweep{design, input, kStudyResolution * (to - from)};
    const std::size_t intervals = static_cast<std::size_t>(count - 1);
    study.points.reserve(intervals + 1 + 16);
    std::vector<StudyPoint> sides;
    StudyPoint previous = sweep.At(from);
    study.points.push_back(previous);
    for (std::size_t i = 1; i <= intervals; ++i) {
        // The last value is `to` itself, not the sum of rounded increments.
        const double value =
            i == intervals ? to : from + (to - from) * static_cast<double>(i) / static_cast<double>(intervals);
        StudyPoint next = sweep.At(value);
        sides.clear();
        FindSteps(sweep, previous, next, sides);
        for (std::size_t s = 0; s < sides.size(); s += 2) {
            study.steps.push_back({sides[s].value, sides[s + 1].value});
            // The sides of neighbouring steps may be one value: each value once.
            for (std::size_t k = s; k < s + 2; ++k) {
                if (sides[k].value != study.points.back().value && sides[k].value != next.value)
                    study.points.push_back(sides[k]);
            }
        }
        study.points.push_back(next);
        previous = std::move(next);
    }
    study.feasible = FeasibleRanges(sweep, study.points);
    return study;
}

StudySpan DefaultStudySpan(const ScreenDesign& design, DesignMember input) {
    for (const CheckedRange& range : CheckedRanges(design)) {
        if (range.subject != input || range.derived != nullptr) continue;
        if (std::isfinite(range.low) && std::isfinite(range.high) && range.low < range.high)
            return {range.low, range.high};
    }
    const double value = ValueOf(design, input);
    if (!std::isfinite(value) || value == 0) return {0, 1};
    return {std::min(value / 2, value * 1.5), std::max(value / 2, value * 1.5)};
}
