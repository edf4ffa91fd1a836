#pragma once

// A parameter study: one input of a design swept between two values, the results and the design checks at
// every value, the places where the taken gap count 取n or the rounded width B steps, and the ranges of the
// input over which no check warns (the feasible ranges). Plain C++ over the calculation and the checks.

#include <vector>

#include "DesignMember.h"
#include "ScreenDesign.h"

// The evenly spaced values of a study, the ends included.
inline constexpr int kStudyPoints = 401;

// How close to the true place a step or an end of a feasible range is found, as a fraction of the span: close
// enough that a step drawn across the span is vertical.
inline constexpr double kStudyResolution = 1e-9;

// The design calculated with the swept input at `value`, and its number of warnings (notes do not count).
struct StudyPoint {
    double value;
    ScreenDesign design;
    int warnings;
};

// A step of 取n or B: the last value before it and the first after it, kStudyResolution of the span apart.
struct StudyStep {
    double before;
    double after;
};

// A range of the swept input over which no check warns; both ends are values without a warning.
struct FeasibleRange {
    double from;
    double to;
};

struct ParameterStudy {
    DesignMember input = DesignMember::ScreenVelocity;
    double from = 0;
    double to = 0;
    // In the order of the value: the evenly spaced values, and both sides of every step.
    std::vector<StudyPoint> points;
    std::vector<StudyStep> steps;
    std::vector<FeasibleRange> feasible;
};

// Sweeps `input` of `design` from `from` to `to` over `count` evenly spaced values (at least two) and both sides
// of every step of 取n or B between them. The other inputs stay as they are; the design's own results are not
// read. A span that is not from a smaller finite value to a greater one gives a study without points.
ParameterStudy RunParameterStudy(const ScreenDesign& design, DesignMember input, double from, double to,
                                 int count = kStudyPoints);

// The span a study of `input` starts from: the range a check of the design holds the input to, when one has
// both ends; otherwise from half to one and a half times the input's value (0 to 1 when that is 0).
struct StudySpan {
    double from;
    double to;
};
StudySpan DefaultStudySpan(const ScreenDesign& design, DesignMember input);
