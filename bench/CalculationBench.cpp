// The cost of one design calculation, for the defaults and for a spread of realistic flows.
#include <benchmark/benchmark.h>

#include <array>

#include "DesignCalculation.h"
#include "DesignChecks.h"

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
