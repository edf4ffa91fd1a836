// One Calculate command of the real main window on the offscreen platform: read the fourteen inputs, calculate,
// write the 25 fields. The flow alternates so that every result field changes on every command.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include "DialogWindow.h"
#include "VeltrumDlg.h"
#include "WinApp.h"
#include "resource.h"

namespace {

class BenchApplication final : public CWinApp {};
BenchApplication g_application;

CMainDlg* g_dialog = nullptr;

void BM_CalculateCommand(benchmark::State& state) {
    auto* window = static_cast<DialogWindow*>(g_dialog->Widget());
    auto* flow = qobject_cast<QLineEdit*>(window->Control(IDC_FLOW));
    auto* calculate = qobject_cast<QPushButton*>(window->Control(IDC_CALCULATE));
    const QString flows[] = {QStringLiteral("0.2"), QStringLiteral("0.35")};
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        flow->setText(flows[next++ % 2]);
        state.ResumeTiming();
        calculate->click();
    }
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!g_application.PreparePlatform()) return 1;
    benchmark::Initialize(&argc, argv);
    CMainDlg dialog;
    g_dialog = &dialog;
    QTimer::singleShot(0, [&] {
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    benchmark::Shutdown();
    return 0;
}
