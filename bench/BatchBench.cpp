// veltrum-calc's batch throughput in rows per second, against the floor measured in the same run: the
// calculation and the formatting of a row's 25 values, each written into a buffer as the batch writes it, with no
// input or output. The batch reads the same designs as CSV (all fourteen inputs, as a spreadsheet writes them),
// checks them and writes their rows; the ratio of the two rates is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>

#include "BatchCalculation.h"
#include "DesignCalculation.h"
#include "DesignMember.h"
#include "NumericText.h"
#include "support/BatchSample.h"
#include "support/RatioReporter.h"

namespace {

using namespace batch_sample;

void BM_RowFloor(benchmark::State& state) {
    const std::vector<ScreenDesign> designs = Designs();
    char text[kLongestNumberText];
    for (auto _ : state) {
        for (ScreenDesign d : designs) {
            CalculateDesign(d);
            for (const DesignMemberInfo& info : DesignMembers())
                benchmark::DoNotOptimize(WriteShownText(text, d, info.member));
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
    return RunReportingRatios(argc, argv, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.Ratio("BM_RowFloor", "BM_Batch")) {
            std::printf("The batch runs at %.2f of the floor's rows per second (goal: at least 0.7)\n", *ratio);
        }
    });
}
