// The parameter study: 401 values of the velocity with the steps of 取n and B and the feasible ranges, and the
// chart model built from it; and painting the chart at the study window's 1052 × 592 pixels, beside a plain
// QPainter fill of the same image in the same run. Goals: study and chart under 10 ms, the paint under 16 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "ParameterStudy.h"
#include "StudyChart.h"
#include "support/RatioReporter.h"
#include "support/WindowPainting.h"

namespace {

// Q = 0.2 m³/s with V from 0.4 to 1.2 m/s: 取n from 58 to 19 and B from 1.7 to 0.6 m, 50 steps, one range.
ScreenDesign Design() {
    ScreenDesign d;
    d.m_flow = 0.2;
    return d;
}

void BM_StudyAndChart(benchmark::State& state) {
    const ScreenDesign design = Design();
    for (auto _ : state) {
        const ParameterStudy study = RunParameterStudy(design, DesignMember::ScreenVelocity, 0.4, 1.2);
        benchmark::DoNotOptimize(BuildStudyChart(study, 0.9));
    }
}
BENCHMARK(BM_StudyAndChart)->Unit(benchmark::kMillisecond);

void BM_PaintChart(benchmark::State& state) {
    const DrawingModel model =
        BuildStudyChart(RunParameterStudy(Design(), DesignMember::ScreenVelocity, 0.4, 1.2), 0.9);
    PaintInWindowImage(state, model);
}
BENCHMARK(BM_PaintChart)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        const auto study = reporter.Time("BM_StudyAndChart");
        const auto paint = reporter.Time("BM_PaintChart");
        const auto ratio = reporter.Ratio("BM_PaintChart", "BM_PlainFill");
        if (study && paint && ratio) {
            std::printf(
                "Study of 401 values with steps and ranges, and its chart: %.3f ms (goal: under 10 ms); chart "
                "paint: "
                "%.3f ms (goal: under 16 ms), %.1f times a plain fill of the same pixels\n",
                *study, *paint, *ratio);  // both benchmarks report in milliseconds
        }
    });
}
