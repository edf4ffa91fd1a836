#pragma once

#include <atomic>

#include "DoubleDouble.h"
#include "RoundingTest.h"

// The tables of the rounded functions' fast and second paths, computed once from the precise paths
// (PreciseMath.h) with 128 bits and rounded to double-doubles: each entry within a relative 2^-105 of its value,
// or, as a short head and its rest, within 2^-78.

// A table computed once, on the first call; inline so that the second paths only test that it was.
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

// A value as a head of 26 bits, whose product with any number of at most 27 bits is exact, and the rest rounded
// to a double (below 2^-26 of the value, so head + rest lies within a relative 2^-78 of it).
struct ShortHead {
    double head = 0;
    double rest = 0;
};

// For the fast paths of sin and tan: sin and cos of k·π/128 for k = 0 … 255, the whole turn, so that neither
// needs a quadrant (32 bytes an entry: two to a cache line). Each as a short head, the two heads side by side and
// the two rests, so that the rotation of sin and cos together loads each pair at once.
struct TurnTable {
    static constexpr int kSteps = 256;
    struct Point {
        DoublePair heads;  // sin, cos
        DoublePair rests;
    };
    alignas(64) Point point[kSteps];
};
TurnTable ComputedTurnTable();

// For the fast path's logarithm of a mantissa m within [1, 2): c_j = 1 + j/256 for j = 0 … 256, the reciprocal
// of c_j rounded to 26 bits and −ln of that reciprocal, so that ln m = −ln(1/c_j) + ln(m·(1/c_j)) with
// |m·(1/c_j) − 1| < 2^-8.99. The last stands for 2·c_0: its reciprocal 1/2 and its logarithm 0, the exponent
// raised by one instead, so that a base just below a power of two takes no cancelling logarithm.
struct ShortLogarithmTable {
    static constexpr int kSteps = 256;
    struct Entry {
        double reciprocal;
        double minusLogHi;
        double minusLogLo;
    };
    Entry entry[kSteps + 1];
};
ShortLogarithmTable ComputedShortLogarithmTable();

// 2^(j/64) for j = 0 … 63 as short heads.
struct ShortExponentialTable {
    static constexpr int kSteps = 64;
    ShortHead power[kSteps];
};
ShortExponentialTable ComputedShortExponentialTable();

// The fast paths' tables, published once computed: until then the pointer is null and the fast paths leave their
// calls to the slow ones, which publish them. A test of a pointer where a guarded static would put a call in the
// middle of the fast path, with the registers it must save around it.
struct FastPathTables {
    TurnTable turn;
    ShortLogarithmTable logarithm;
    ShortExponentialTable exponential;
};
extern std::atomic<const FastPathTables*> g_fastPathTables;
inline const FastPathTables* PublishedFastPathTables() {
    return g_fastPathTables.load(std::memory_order_acquire);
}
void PublishFastPathTables();
