// veltrum-calc's batch throughput in rows per second, against the floor measured in the same run: the
// calculation and the formatting of a row's 25 values, with no input or output. The batch reads the same
// designs as CSV (all fourteen inputs, as a spreadsheet writes them), checks them and writes their rows; the
// ratio of the two rates is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BatchCalculation.h"
#include "DesignCalculation.h"
#include "DesignOutput.h"
#include "DesignSymbols.h"
#include "support/RatioReporter.h"

namespace {

constexpr int kRows = 10000;

// Realistic designs: flows of the stages of a works, velocities and gaps across the code's range.
std::vector<ScreenDesign> Designs() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> flow(0.05, 2.0), velocity(0.5, 1.1), gap(0.003, 0.05);
    std::vector<ScreenDesign> designs(kRows);
    for (ScreenDesign& d : designs) {
        d.m_flow = flow(random);
        d.m_screenVelocity = velocity(random);
        d.m_barGap = gap(random);
    }
    return designs;
}

std::string DesignsAsCsv(const std::vector<ScreenDesign>& designs) {
    std::string csv;
    std::vector<std::string> header;
    for (DesignMember m : InputSymbols()) header.emplace_back(InfoOf(m).key);
    csv += CsvRecord(header);
    for (const ScreenDesign& d : designs) {
        std::vector<std::string> values = ShownValues(d);
        values.resize(InputSymbols().size());  // the inputs come first
        csv += CsvRecord(values);
    }
    return csv;
}

// Where the batch's rows go: counted through a buffer, as a file takes them, and dropped.
class Sink final : public std::streambuf {
  public:
    Sink() { setp(m_buffer, m_buffer + sizeof m_buffer); }
    std::size_t bytes = 0;

  protected:
    int_type overflow(int_type c) override {
        bytes += static_cast<std::size_t>(pptr() - pbase()) + 1;
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return traits_type::not_eof(c);
    }

  private:
    char m_buffer[64 * 1024];
};

void BM_RowFloor(benchmark::State& state) {
    const std::vector<ScreenDesign> designs = Designs();
    for (auto _ : state) {
        for (ScreenDesign d : designs) {
            CalculateDesign(d);
            benchmark::DoNotOptimize(ShownValues(d));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RowFloor)->Unit(benchmark::kMillisecond);

void BM_Batch(benchmark::State& state) {
    const std::string csv = DesignsAsCsv(Designs());
    for (auto _ : state) {
        std::istringstream in(csv);
        Sink sink;
        std::ostream out(&sink);
        if (CalculateBatch(in, out)) state.SkipWithError("the batch failed");
        benchmark::DoNotOptimize(sink.bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Batch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const auto ratio = reporter.Ratio("BM_RowFloor", "BM_Batch")) {
        std::printf("The batch runs at %.2f of the floor's rows per second (goal: at least 0.5)\n", *ratio);
    }
    return 0;
}
