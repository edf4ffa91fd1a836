// The cost of the correctly rounded sin, tan and pow against the C library's in the same run: each function on
// the arguments of designs, one design calculation, and the batch of 10,000 designs, each once with the rounded
// functions and once with the C library's. The calculation calls the rounded functions; this benchmark's link
// wraps them (ld's --wrap) so that a switch sends the same calls to the C library's instead, the one difference
// between the two runs of a pair. The ratios against the goals are printed at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

#include "Angles.h"
#include "BatchCalculation.h"
#include "DesignCalculation.h"
#include "RoundedMath.h"
#include "support/BatchSample.h"
#include "support/RatioReporter.h"

namespace {

bool g_libraryMath = false;  // where the wrapped calls go

}  // namespace

// The wrappers of the rounded functions (their C++ names as the linker sees them) and the real ones behind them.
extern "C" {
double __real__Z10RoundedSind(double x);
double __real__Z10RoundedTand(double x);
double __real__Z10RoundedPowdd(double base, double exponent);
SineAndTangents __real__Z17RoundedSinAndTansdd(double x, double y);
double __wrap__Z10RoundedSind(double x) {
    return g_libraryMath ? std::sin(x) : __real__Z10RoundedSind(x);
}
double __wrap__Z10RoundedTand(double x) {
    return g_libraryMath ? std::tan(x) : __real__Z10RoundedTand(x);
}
double __wrap__Z10RoundedPowdd(double base, double exponent) {
    return g_libraryMath ? std::pow(base, exponent) : __real__Z10RoundedPowdd(base, exponent);
}
SineAndTangents __wrap__Z17RoundedSinAndTansdd(double x, double y) {
    return g_libraryMath ? SineAndTangents{std::sin(x), std::tan(x), std::tan(y)}
                         : __real__Z17RoundedSinAndTansdd(x, y);
}
}

namespace {

// The arguments of designs: screen and expansion angles from 10° to 90° in radians, as the calculation converts
// them, and the ratios 0.2 … 3 of bar width to gap.
constexpr std::size_t kArguments = 256;

std::array<double, kArguments> Angles() {
    std::array<double, kArguments> angles;
    std::mt19937_64 random(26);
    std::uniform_real_distribution<double> degrees(10, 90);
    for (double& a : angles) a = DegreesToRadians(std::round(degrees(random) * 10) / 10);
    return angles;
}

std::array<double, kArguments> BarRatios() {
    std::array<double, kArguments> ratios;
    std::mt19937_64 random(27);
    std::uniform_real_distribution<double> width(0.005, 0.025), gap(0.003, 0.05);
    for (double& r : ratios) r = std::round(width(random) * 1000) / std::round(gap(random) * 1000);
    return ratios;
}

template <double (*Function)(double), bool kLibrary>
void AtAngles(benchmark::State& state) {
    g_libraryMath = kLibrary;
    const std::array<double, kArguments> angles = Angles();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Function(angles[next++ % kArguments]));
}

template <bool kLibrary>
void BarPower(benchmark::State& state) {
    g_libraryMath = kLibrary;
    const std::array<double, kArguments> ratios = BarRatios();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RoundedPow(ratios[next++ % kArguments], 1.33333333));
}

// Designs with the angles and bars of the arguments above and the batch sample's flows, velocities and gaps.
template <bool kLibrary>
void Calculation(benchmark::State& state) {
    g_libraryMath = kLibrary;
    std::vector<ScreenDesign> designs = batch_sample::Designs();
    designs.resize(kArguments);
    const std::array<double, kArguments> angles = Angles();
    for (std::size_t i = 0; i < kArguments; ++i) {
        designs[i].m_screenAngle = angles[i] * 180 / kCalculationPi;
        designs[i].m_expansionAngle = angles[kArguments - 1 - i] * 180 / kCalculationPi / 3;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        ScreenDesign d = designs[next++ % kArguments];
        CalculateDesign(d);
        benchmark::DoNotOptimize(d);
    }
}

template <bool kLibrary>
void Batch(benchmark::State& state) {
    g_libraryMath = kLibrary;
    const std::string csv = batch_sample::DesignsAsCsv(batch_sample::Designs());
    for (auto _ : state) {
        std::istringstream in(csv);
        batch_sample::Sink sink;
        std::ostream out(&sink);
        if (CalculateBatch(in, out)) state.SkipWithError("the batch failed");
        benchmark::DoNotOptimize(sink.bytes);
    }
}

BENCHMARK(AtAngles<RoundedSin, true>)->Name("BM_Sin/library");
BENCHMARK(AtAngles<RoundedSin, false>)->Name("BM_Sin/rounded");
BENCHMARK(AtAngles<RoundedTan, true>)->Name("BM_Tan/library");
BENCHMARK(AtAngles<RoundedTan, false>)->Name("BM_Tan/rounded");
BENCHMARK(BarPower<true>)->Name("BM_BarPower/library");
BENCHMARK(BarPower<false>)->Name("BM_BarPower/rounded");
BENCHMARK(Calculation<true>)->Name("BM_Calculation/library");
BENCHMARK(Calculation<false>)->Name("BM_Calculation/rounded");
BENCHMARK(Batch<true>)->Name("BM_Batch/library")->Unit(benchmark::kMillisecond);
BENCHMARK(Batch<false>)->Name("BM_Batch/rounded")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        const struct {
            const char* name;
            double goal;
        } pairs[] = {
            {"BM_Sin", 1.5}, {"BM_Tan", 1.5}, {"BM_BarPower", 1.5}, {"BM_Calculation", 1.3}, {"BM_Batch", 1.2}};
        for (const auto& pair : pairs) {
            const std::string name = pair.name;
            const auto ratio = reporter.Ratio(name + "/rounded", name + "/library");
            const auto cpuRatio = reporter.CpuRatio(name + "/rounded", name + "/library");
            if (ratio && cpuRatio) {
                std::printf(
                    "%s: the rounded functions take %.2f times the C library's, %.2f in processor time "
                    "(goal: at most %.1f)\n",
                    pair.name, *ratio, *cpuRatio, pair.goal);
            }
        }
    });
}
