// The cost of one design calculation, for the defaults and for a spread of realistic flows; and of the design
// checks of a calculated record, deciding only (as a batch or a search judges designs) and with the texts of
// their findings (as the window shows them), each against the calculation in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "support/RatioReporter.h"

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

// The same spread of flows, calculated, and two designs with findings: velocity 1.2 (six findings) and a 45°
// screen cleaned by hand.
std::array<ScreenDesign, 64> CalculatedSpread() {
    std::array<ScreenDesign, 64> designs;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        designs[i].m_flow = 0.05 * static_cast<double>(i);
        if (i % 4 == 1) designs[i].m_screenVelocity = 1.2;
        if (i % 4 == 2) designs[i].m_screenAngle = 45;
        CalculateDesign(designs[i]);
    }
    return designs;
}

void BM_DecideDesign(benchmark::State& state) {
    const std::array<ScreenDesign, 64> designs = CalculatedSpread();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DecideDesign(designs[next++ % designs.size()]));
}
BENCHMARK(BM_DecideDesign);

void BM_CheckDesign(benchmark::State& state) {
    const std::array<ScreenDesign, 64> designs = CalculatedSpread();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CheckDesign(designs[next++ % designs.size()]));
}
BENCHMARK(BM_CheckDesign);

}  // namespace

int main(int argc, char** argv) {
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.CpuRatio("BM_DecideDesign", "BM_CalculateDesign"))
            std::printf("The checks' decisions take %.2f times the calculation (goal: at most 5)\n", *ratio);
        if (const auto ratio = reporter.CpuRatio("BM_CheckDesign", "BM_CalculateDesign"))
            std::printf("The checks with their texts take %.2f times the calculation\n", *ratio);
    });
}
