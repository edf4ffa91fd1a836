// The calculation sheet: building the document of the Q = 0.2 design and rendering its HTML and text (goal:
// under 1 ms); and saving it as PDF with its pages, footers and vector drawing, beside Qt printing the same
// HTML to PDF on its own in the same run (goal: within 1.2 times).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "DesignCalculation.h"
#include "DrawingPainter.h"
#include "RichDocument.h"
#include "SheetContents.h"
#include "SheetRendering.h"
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

void BM_SheetPdf(benchmark::State& state) {
    const CalculationSheetContents sheet = MakeCalculationSheet(FlowOfPointTwo(), kTitle, "2026-12-16");
    const std::string html = RenderSheetHtml(sheet.document, kSheetDrawingName);
    const DrawingModel* model = &sheet.drawing;
    const std::vector<DocumentPicture> pictures = {
        {kSheetDrawingName, 170, 100, [model](Canvas& canvas) { PaintDrawing(*model, canvas); }}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderDocumentPdf(html, pictures, PageLayout{20, "第 %1 页 共 %2 页"}, "计算书"));
    }
}
BENCHMARK(BM_SheetPdf)->Unit(benchmark::kMillisecond);

// The baseline: the same HTML printed to PDF by Qt alone, at the same resolution.
void BM_QtPrintsHtmlToPdf(benchmark::State& state) {
    const CalculationSheetContents sheet = MakeCalculationSheet(FlowOfPointTwo(), kTitle, "2026-12-16");
    const QString html = QString::fromStdString(RenderSheetHtml(sheet.document, kSheetDrawingName));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_QtPrintsHtmlToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto build = reporter.Time("BM_SheetHtmlAndText");
    const auto ratio = reporter.Ratio("BM_SheetPdf", "BM_QtPrintsHtmlToPdf");
    if (build && ratio) {
        std::printf(
            "Sheet document, HTML and text: %.0f µs (goal: under 1000 µs); its PDF takes %.2f times Qt's own "
            "print of the same HTML (goal: at most 1.2)\n",
            *build, *ratio);
    }
    return 0;
}
