// The chamber drawing: building the model and writing its DXF for a screen of 500 bars and for one of 128, and
// painting the drawing window's 1052 × 592 pixels, beside a plain QPainter fill of the same image in the same
// run. Goals: model and DXF under 5 ms, the paint under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "ChamberDrawing.h"
#include "DesignCalculation.h"
#include "DxfWriter.h"
#include "support/RatioReporter.h"
#include "support/WindowPainting.h"

namespace {

// 取n 501 across 6.5 m at 1:100, the bars hatched; and Q = 1.0, 128 bars drawn one by one at 1:50.
ScreenDesign FiveHundredBars() {
    ScreenDesign d;
    d.m_flow = 0.378;
    d.m_barGap = 0.003;
    d.m_waterDepth = 0.26;
    CalculateDesign(d);
    return d;
}

ScreenDesign OneHundredTwentyEightBars() {
    ScreenDesign d;
    d.m_flow = 1.0;
    CalculateDesign(d);
    return d;
}

void BuildAndWriteDxf(benchmark::State& state, const ScreenDesign& design) {
    for (auto _ : state) {
        const DrawingModel model = BuildChamberDrawing(design);
        benchmark::DoNotOptimize(WriteDxf(model));
    }
}

void BM_ModelAndDxf_500Bars(benchmark::State& state) {
    BuildAndWriteDxf(state, FiveHundredBars());
}
BENCHMARK(BM_ModelAndDxf_500Bars)->Unit(benchmark::kMillisecond);

void BM_ModelAndDxf_128Bars(benchmark::State& state) {
    BuildAndWriteDxf(state, OneHundredTwentyEightBars());
}
BENCHMARK(BM_ModelAndDxf_128Bars)->Unit(benchmark::kMillisecond);

void BM_PaintDrawingWindow(benchmark::State& state) {
    const DrawingModel model = BuildChamberDrawing(OneHundredTwentyEightBars());
    PaintInWindowImage(state, model);
}
BENCHMARK(BM_PaintDrawingWindow)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        const auto model = reporter.Time("BM_ModelAndDxf_500Bars");
        const auto paint = reporter.Time("BM_PaintDrawingWindow");
        const auto ratio = reporter.Ratio("BM_PaintDrawingWindow", "BM_PlainFill");
        if (model && paint && ratio) {
            std::printf(
                "Model and DXF of 500 bars: %.3f ms (goal: under 5 ms); window paint: %.3f ms (goal: under 16 "
                "ms), "
                "%.1f times a plain fill of the same pixels\n",
                *model, *paint, *ratio);  // both benchmarks report in milliseconds
        }
    });
}
