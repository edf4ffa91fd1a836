// One Calculate command of the real main window on the offscreen platform: read the fourteen inputs, calculate,
// write the 25 fields, check the design and show its findings on the fields. The inputs alternate between a
// design with one note and one with six findings, so that every result field and most cues change on every
// command. Beside it, in the same run, the design checks and their cues alone, for the same two designs; the
// command without the checks is the difference, and the ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <string>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "DialogWindow.h"
#include "FindingCues.h"
#include "VeltrumDlg.h"
#include "WinApp.h"
#include "resource.h"
#include "support/RatioReporter.h"

namespace {

class BenchApplication final : public CWinApp {};
BenchApplication g_application;

CMainDlg* g_dialog = nullptr;

// The two designs: Q = 0.2 (a note on W), and Q = 0.2 with V = 1.2 (warnings on five fields and the note).
const QString kVelocities[] = {QStringLiteral("0.9"), QStringLiteral("1.2")};

void BM_CalculateCommand(benchmark::State& state) {
    auto* window = g_dialog->Window();
    qobject_cast<QLineEdit*>(window->Control(IDC_FLOW))->setText(QStringLiteral("0.2"));
    auto* velocity = qobject_cast<QLineEdit*>(window->Control(IDC_SCREEN_VELOCITY));
    auto* calculate = qobject_cast<QPushButton*>(window->Control(IDC_CALCULATE));
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        velocity->setText(kVelocities[next++ % 2]);
        state.ResumeTiming();
        calculate->click();
    }
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMicrosecond);

void BM_DesignChecksAndCues(benchmark::State& state) {
    ScreenDesign designs[2];
    for (ScreenDesign& d : designs) d.m_flow = 0.2;
    designs[1].m_screenVelocity = 1.2;
    for (ScreenDesign& d : designs) CalculateDesign(d);
    FindingCues cues;
    int next = 0;
    for (auto _ : state) cues.Show(*g_dialog, CheckDesign(designs[next++ % 2]));
}
BENCHMARK(BM_DesignChecksAndCues)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!g_application.PreparePlatform()) return 1;
    benchmark::Initialize(&argc, argv);
    CMainDlg dialog;
    g_dialog = &dialog;
    RatioReporter reporter;
    QTimer::singleShot(0, [&] {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    benchmark::Shutdown();
    const auto command = reporter.Time("BM_CalculateCommand");
    const auto checks = reporter.Time("BM_DesignChecksAndCues");
    if (!command || !checks) return 0;
    std::printf("The command with the checks takes %.3f times the command without them (goal: at most 1.1)\n",
                *command / (*command - *checks));
    return 0;
}
