#include "RoundedMathTables.h"

#include <cmath>

#include "Enclosure.h"
#include "PreciseMath.h"

namespace {

constexpr int kWords = 2;

// The enclosure's value as hi + lo: hi the nearest double, lo the nearest to the rest.
TableValue AsTableValue(const Enclosure& e) {
    const double hi = e.value.Rounded(e.exponent);
    const FixedPoint rest = e.value - FixedPoint(std::ldexp(hi, -e.exponent), e.value.FractionWords());
    return {Split(hi), rest.Rounded(e.exponent)};
}

// hi + lo as a head of 26 bits and the rest: the head exact from Veltkamp's split, the rest rounded once.
ShortHead AsShortHead(const TableValue& v) {
    return {v.hi.high, v.hi.low + v.lo};
}

// sin and cos of j·π/128 for 0 ≤ j < 64 (so the angle is below 1 for the series), from π/2·j/64 and its
// complement.
struct SineCosine {
    ShortHead sine;
    ShortHead cosine;
};

SineCosine FirstQuadrant(int j) {
    if (j == 0) return {{0, 0}, {1, 0}};
    const int steps = TurnTable::kSteps / 4;
    const bool complement = j > steps / 2;
    const int i = complement ? steps - j : j;
    const Enclosure halfPi = HalfPi(kWords);
    const FixedPoint angle =
        halfPi.value.Times(static_cast<std::uint64_t>(i)).DividedBy(static_cast<std::uint64_t>(steps));
    const ShortHead sine = AsShortHead(AsTableValue(SineOf(angle)));
    const ShortHead cosine = AsShortHead(AsTableValue(CosineOf(angle)));
    return complement ? SineCosine{cosine, sine} : SineCosine{sine, cosine};
}

ShortHead Negated(ShortHead v) {
    return {-v.head, -v.rest};
}

TurnTable::Point PointOf(ShortHead sine, ShortHead cosine) {
    return {DoublePair{sine.head, cosine.head}, DoublePair{sine.rest, cosine.rest}};
}

}  // namespace

TrigonometricTable ComputedTrigonometricTable() {
    TrigonometricTable t;
    for (int i = 0; i < TrigonometricTable::kCount; ++i) {
        const FixedPoint a(static_cast<double>(i) / TrigonometricTable::kSteps, kWords);
        t.sine[i] = AsTableValue(SineOf(a));
        t.cosine[i] = AsTableValue(CosineOf(a));
    }
    return t;
}

LogarithmTable ComputedLogarithmTable() {
    LogarithmTable t;
    for (int i = 0; i < LogarithmTable::kCount; ++i) {
        const double centre = 1 + static_cast<double>(i + LogarithmTable::kFirst) / LogarithmTable::kSteps;
        t.reciprocal[i] = Split(1 / centre);
        Enclosure log = LogOf(t.reciprocal[i].value, kWords);
        log.value = -log.value;
        const TableValue minusLog = AsTableValue(log);
        t.minusLog[i] = {minusLog.hi.value, minusLog.lo};
    }
    return t;
}

ExponentialTable ComputedExponentialTable() {
    ExponentialTable t;
    const Enclosure ln2 = Ln2(kWords);
    for (int j = 0; j < ExponentialTable::kSteps; ++j) {
        const auto steps = static_cast<std::uint64_t>(ExponentialTable::kSteps);
        const Enclosure exponent{
            ln2.value.Times(static_cast<std::uint64_t>(j)).DividedBy(static_cast<std::uint64_t>(steps)),
            (ln2.error * j + 1) / ExponentialTable::kSteps + 1, 0};
        t.power[j] = AsTableValue(ExpOf(exponent));
    }
    return t;
}

TurnTable ComputedTurnTable() {
    TurnTable t;
    const int steps = TurnTable::kSteps / 4;
    for (int j = 0; j < steps; ++j) {
        const SineCosine a = FirstQuadrant(j);
        // A quarter turn further on: sin becomes cos and cos becomes −sin.
        t.point[j] = PointOf(a.sine, a.cosine);
        t.point[j + steps] = PointOf(a.cosine, Negated(a.sine));
        t.point[j + 2 * steps] = PointOf(Negated(a.sine), Negated(a.cosine));
        t.point[j + 3 * steps] = PointOf(Negated(a.cosine), a.sine);
    }
    return t;
}

ShortLogarithmTable ComputedShortLogarithmTable() {
    ShortLogarithmTable t;
    for (int j = 0; j < ShortLogarithmTable::kSteps; ++j) {
        const double centre = 1 + static_cast<double>(j) / ShortLogarithmTable::kSteps;
        const double reciprocal = Split(1 / centre).high;
        if (reciprocal == 1) {
            t.entry[j] = {1, 0, 0};
            continue;
        }
        Enclosure log = LogOf(reciprocal, kWords);
        log.value = -log.value;
        const TableValue minusLog = AsTableValue(log);
        t.entry[j] = {reciprocal, minusLog.hi.value, minusLog.lo};
    }
    t.entry[ShortLogarithmTable::kSteps] = {0.5, 0, 0};
    return t;
}

ShortExponentialTable ComputedShortExponentialTable() {
    const ExponentialTable& full = ExponentialValues();
    ShortExponentialTable t;
    for (int j = 0; j < ShortExponentialTable::kSteps; ++j) t.power[j] = AsShortHead(full.power[j]);
    return t;
}

std::atomic<const FastPathTables*> g_fastPathTables{nullptr};

void PublishFastPathTables() {
    static const FastPathTables tables = {ComputedTurnTable(), ComputedShortLogarithmTable(),
                                          ComputedShortExponentialTable()};
    g_fastPathTables.store(&tables, std::memory_order_release);
}
