// The calculation sheet: building the document of the Q = 0.2 design and rendering its HTML and text (goal:
// under 1 ms); and laying it out and writing it as PDF with Veltrum's own layout and writer, the fonts loaded,
// beside Qt printing the same HTML to PDF on its own in the same run (goal: at most 0.1 times, and the file at
// most 150 KB).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "DesignCalculation.h"
#include "PdfOutput.h"
#include "SheetContents.h"
#include "SheetRendering.h"
#include "support/QtPrintedPdf.h"
#include "support/RatioReporter.h"

namespace {

ScreenDesign FlowOfPointTwo() {
    ScreenDesign d;
    d.m_flow = 0.2;
    CalculateDesign(d);
    return d;
}

const SheetTitleBlock kTitle{"某污水处理厂一期工程", "粗格栅间", "张三", "李四"};

void BM_SheetHtmlAndText(benchmark::State& state) {
    const ScreenDesign design = FlowOfPointTwo();
    for (auto _ : state) {
        const CalculationSheetContents sheet = MakeCalculationSheet(design, kTitle, "2026-12-16");
        benchmark::DoNotOptimize(RenderSheetHtml(sheet.document, kSheetDrawingName));
        benchmark::DoNotOptimize(RenderSheetText(sheet.document));
    }
}
BENCHMARK(BM_SheetHtmlAndText)->Unit(benchmark::kMicrosecond);

// The sheet's PDF bytes of the last run, for their size.
std::size_t g_sheetPdfBytes = 0;

void BM_SheetPdf(benchmark::State& state) {
    const CalculationSheetContents sheet = MakeCalculationSheet(FlowOfPointTwo(), kTitle, "2026-12-16");
    const auto fonts = LoadPdfFonts();
    if (const auto* reason = std::get_if<std::string>(&fonts)) {
        state.SkipWithError(reason->c_str());
        return;
    }
    for (auto _ : state) {
        const std::string pdf = SheetPdf(sheet, kTitle, std::get<DocumentFonts>(fonts));
        g_sheetPdfBytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_SheetPdf)->Unit(benchmark::kMillisecond);

// The baseline: the same HTML printed to PDF by Qt alone, at the same resolution.
void BM_QtPrintsHtmlToPdf(benchmark::State& state) {
    const CalculationSheetContents sheet = MakeCalculationSheet(FlowOfPointTwo(), kTitle, "2026-12-16");
    const QString html = QString::fromStdString(RenderSheetHtml(sheet.document, kSheetDrawingName));
    for (auto _ : state) benchmark::DoNotOptimize(QtPrintedPdf(html));
}
BENCHMARK(BM_QtPrintsHtmlToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        const auto build = reporter.Time("BM_SheetHtmlAndText");
        const auto ratio = reporter.Ratio("BM_SheetPdf", "BM_QtPrintsHtmlToPdf");
        if (build && ratio) {
            std::printf(
                "Sheet document, HTML and text: %.0f µs (goal: under 1000 µs); its PDF takes %.3f times Qt's own "
                "print of the same HTML (goal: at most 0.1) and is %zu KB (goal: at most 150 KB)\n",
                *build, *ratio, (g_sheetPdfBytes + 1023) / 1024);
        }
    });
}
