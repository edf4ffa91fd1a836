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
        const Enclosure exponent{ln2.value.Times(static_cast<std::uint64_t>(j)).DividedBy(steps),
                                 (ln2.error * j + 1) / ExponentialTable::kSteps + 1, 0};
        t.power[j] = AsTableValue(ExpOf(exponent));
    }
    return t;
}
