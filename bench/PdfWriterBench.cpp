// Writing the Q = 0.2 calculation sheet's pages as PDF with Veltrum's own writer, the fonts loaded once, beside
// Qt printing the sheet's HTML to a QPdfWriter in the same run; and the file's size (goal: at most 150 KB).
// The pages here are a stand-in for the page layout: the sheet's text lines broken at the text width by the
// fonts' advances, 10.5 pt on a leading of 15.75 pt, headings (the lines of the sheet's text that start a
// section) in the Hei font, and the chamber drawing's paths and texts scaled into the text width on a page of
// its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <variant>

#include "DesignCalculation.h"
#include "DocumentFonts.h"
#include "PdfWriter.h"
#include "SheetContents.h"
#include "SheetRendering.h"
#include "Utf8Text.h"
#include "support/QtPrintedPdf.h"
#include "support/RatioReporter.h"

namespace {

constexpr double kLeft = 25 * kPointsPerMillimetre, kTop = 25 * kPointsPerMillimetre;
constexpr double kTextWidth = kA4WidthPoints - 45 * kPointsPerMillimetre;
constexpr double kBottom = kA4HeightPoints - 20 * kPointsPerMillimetre;
constexpr double kSize = 10.5, kLeading = 15.75;

const SheetTitleBlock kTitle{"某污水处理厂一期工程", "粗格栅间", "张三", "李四"};

CalculationSheetContents Sheet() {
    ScreenDesign design;
    design.m_flow = 0.2;
    CalculateDesign(design);
    return MakeCalculationSheet(design, kTitle, "2026-12-16");
}

bool IsHeading(const std::u32string& line) {
    return !line.empty() && (line.find(U'、') == 1 || line.find(U'、') == 2) && line.size() < 20;
}

PageDocument StandInPages(const CalculationSheetContents& sheet, const DocumentFonts& fonts) {
    PageDocument document;
    document.info = {"格栅设计计算书", kTitle.calculatedBy, kTitle.project + " " + kTitle.structure, "Veltrum"};
    std::istringstream lines(RenderSheetText(sheet.document));
    double y = kBottom;
    for (std::string line; std::getline(lines, line);) {
        std::u32string text = CodePointsOf(line);
        const bool heading = IsHeading(text);
        const FontMetrics& metrics =
            heading ? static_cast<const FontMetrics&>(fonts.heading.font) : fonts.body.font;
        do {
            PageText run{heading ? PageFont::Heading : PageFont::Body, kSize, {kLeft, 0}, 0, {}, {}, {}};
            double width = 0;
            std::size_t taken = 0;
            while (taken < text.size() && width + metrics.AdvanceEm(text[taken]) * kSize <= kTextWidth) {
                run.advances.push_back(metrics.AdvanceEm(text[taken]) * kSize);
                width += run.advances.back();
                ++taken;
            }
            taken = std::max<std::size_t>(taken, 1);
            run.text = text.substr(0, taken);
            run.advances.resize(run.text.size(), kSize);
            text.erase(0, taken);
            y += kLeading;
            if (y > kBottom) {
                document.pages.emplace_back();
                y = kTop + kLeading;
            }
            run.origin.y = y;
            document.pages.back().items.push_back(std::move(run));
        } while (!text.empty());
    }
    // The drawing, scaled into the text width.
    const DrawingModel& drawing = sheet.drawing;
    const double scale = kTextWidth / drawing.extents.Width();
    const auto place = [&](const DrawingPoint& point) {
        return PagePoint{kLeft + (point.x - drawing.extents.minX) * scale,
                         kTop + (drawing.extents.maxY - point.y) * scale};
    };
    Page page;
    for (const DrawingPath& path : drawing.paths) {
        PagePath placed{{}, path.closed, 0.35, {}, {}, {}};
        for (const DrawingPoint& point : path.points) placed.points.push_back(place(point));
        if (path.layer == DrawingLayer::Water) placed.dashes = {6, 3};
        page.items.push_back(std::move(placed));
    }
    for (const DrawingText& label : drawing.texts) {
        PageText run{PageFont::Body,
                     std::max(6.0, label.height * scale * 1.4),
                     place(label.at),
                     label.angleDegrees,
                     {},
                     CodePointsOf(label.text),
                     {}};
        for (const char32_t code : run.text) run.advances.push_back(fonts.body.font.AdvanceEm(code) * run.size);
        page.items.push_back(std::move(run));
    }
    document.pages.push_back(std::move(page));
    return document;
}

const DocumentFonts& Fonts() {
    static const auto fonts = LoadDocumentFonts();
    if (const auto* error = std::get_if<std::string>(&fonts)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        std::exit(1);
    }
    return std::get<DocumentFonts>(fonts);
}

std::size_t pdfBytes = 0;
std::size_t pageCount = 0;

void BM_WriteSheetPdf(benchmark::State& state) {
    const DocumentFonts& fonts = Fonts();
    const PageDocument pages = StandInPages(Sheet(), fonts);
    pageCount = pages.pages.size();
    for (auto _ : state) {
        const std::string pdf = WritePdf(pages, {fonts.body.font, fonts.heading.font}, 1797480000);
        pdfBytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = static_cast<double>(pdfBytes);
}
BENCHMARK(BM_WriteSheetPdf)->Unit(benchmark::kMillisecond);

// The fonts read from their files, once per save.
void BM_LoadFonts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadDocumentFonts());
}
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMillisecond);

// The baseline: the sheet's HTML printed to PDF by Qt, at the resolution the program used.
void BM_QtPrintsHtmlToPdf(benchmark::State& state) {
    const QString html = QString::fromStdString(RenderSheetHtml(Sheet().document, kSheetDrawingName));
    for (auto _ : state) benchmark::DoNotOptimize(QtPrintedPdf(html));
}
BENCHMARK(BM_QtPrintsHtmlToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        const auto ratio = reporter.CpuRatio("BM_WriteSheetPdf", "BM_QtPrintsHtmlToPdf");
        if (ratio) {
            std::printf(
                "The sheet's %zu stand-in pages written as PDF: %.3f times Qt's print of the sheet's HTML in "
                "processor time (goal for layout and writing together: at most 0.1); %zu bytes (goal: at most "
                "150 KB)\n",
                pageCount, *ratio, pdfBytes);
        }
    });
}
