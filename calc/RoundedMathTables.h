#pragma once

#include "DoubleDouble.h"

// The tables of the rounded functions' fast paths, computed once from the precise paths (PreciseMath.h) with
// 128 bits and rounded to double-doubles: each entry within a relative 2^-105 of its value.

// A table computed once, on the first call; inline so that the fast paths only test that it was.
template <typename Table, Table (*Compute)()>
inline const Table& Once() {
    static const Table table = Compute();
    return table;
}

// hi + lo with hi split for exact products.
struct TableValue {
    SplitDouble hi;
    double lo = 0;
};

// sin and cos of i/128 for i = 0 … 101, from 0 to π/4 and a little beyond.
struct TrigonometricTable {
    static constexpr int kSteps = 128;
    static constexpr int kCount = 102;
    TableValue sine[kCount];
    TableValue cosine[kCount];
};
TrigonometricTable ComputedTrigonometricTable();
inline const TrigonometricTable& TrigonometricValues() {
    return Once<TrigonometricTable, ComputedTrigonometricTable>();
}

// For the logarithm of a mantissa m within [√½, √2): the reciprocal c_i of 1 + i/128 rounded to a double, for
// i = −38 … 53, and −ln c_i, so that ln m = −ln c_i + ln(m·c_i) with |m·c_i − 1| < 0.0056.
struct LogarithmTable {
    static constexpr int kSteps = 128;
    static constexpr int kFirst = -38;
    static constexpr int kCount = 92;
    SplitDouble reciprocal[kCount];
    DoubleDouble minusLog[kCount];
};
LogarithmTable ComputedLogarithmTable();
inline const LogarithmTable& LogarithmValues() {
    return Once<LogarithmTable, ComputedLogarithmTable>();
}

// 2^(j/64) for j = 0 … 63.
struct ExponentialTable {
    static constexpr int kSteps = 64;
    TableValue power[kSteps];
};
ExponentialTable ComputedExponentialTable();
inline const ExponentialTable& ExponentialValues() {
    return Once<ExponentialTable, ComputedExponentialTable>();
}
