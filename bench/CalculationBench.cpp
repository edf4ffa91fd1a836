// The cost of one design calculation, for the defaults and for a spread of realistic flows.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "RoundedMath.h"

namespace {

void BM_CalculateDesign(benchmark::State& state) {
    std::array<ScreenDesign, 64> designs;
    for (std::size_t i = 0; i < designs.size(); ++i) designs[i].m_flow = 0.05 * static_cast<double>(i);
    std::size_t next = 0;
    for (auto _ : state) {
        ScreenDesign& d = designs[next++ % designs.size()];
        benchmark::DoNotOptimize(&d);
        CalculateDesign(d);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateDesign);

}  // namespace

// The design checks of a calculated record: one design with a note only, one with six findings.
void BM_CheckDesign(benchmark::State& state) {
    ScreenDesign designs[2];
    for (ScreenDesign& d : designs) d.m_flow = 0.2;
    designs[1].m_screenVelocity = 1.2;
    for (ScreenDesign& d : designs) CalculateDesign(d);
    int next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CheckDesign(designs[next++ % 2]));
}
BENCHMARK(BM_CheckDesign);

namespace {

// The correctly rounded sin, tan and pow of the calculation against the C library's, over the angles and bar
// ratios of designs: the ratio of the two is their cost.
template <double (*Function)(double)>
void AtAngles(benchmark::State& state) {
    std::array<double, 64> angles;
    for (std::size_t i = 0; i < angles.size(); ++i)
        angles[i] = (30.0 + static_cast<double>(i)) * 3.141592653589793 / 180;
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Function(angles[next++ % angles.size()]));
}

double LibrarySin(double x) {
    return std::sin(x);
}
double LibraryTan(double x) {
    return std::tan(x);
}
double LibraryBarPower(double ratio) {
    return std::pow(ratio, 1.33333333);
}
double RoundedBarPower(double ratio) {
    return RoundedPow(ratio, 1.33333333);
}

BENCHMARK(AtAngles<LibrarySin>)->Name("BM_LibrarySin");
BENCHMARK(AtAngles<RoundedSin>)->Name("BM_RoundedSin");
BENCHMARK(AtAngles<LibraryTan>)->Name("BM_LibraryTan");
BENCHMARK(AtAngles<RoundedTan>)->Name("BM_RoundedTan");
// The ratios 0.5 … 1.13 of bar width to gap, as the angles' radians happen to be.
BENCHMARK(AtAngles<LibraryBarPower>)->Name("BM_LibraryBarPower");
BENCHMARK(AtAngles<RoundedBarPower>)->Name("BM_RoundedBarPower");

}  // namespace
