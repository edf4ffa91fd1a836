#pragma once

// The console's report of a benchmark run that also keeps each benchmark's time per iteration, so that a
// benchmark can be set against its baseline of the same run: with repetitions, their median.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median comes after the repetitions and replaces the last of them.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const std::string name = aggregate ? run.run_name.str() : run.benchmark_name();
            m_seconds[name] = run.GetAdjustedRealTime();
            m_cpuSeconds[name] = run.GetAdjustedCPUTime();
        }
    }
    // The time of `name` over the time of `baseline`, when both ran.
    std::optional<double> Ratio(const std::string& name, const std::string& baseline) const {
        if (!m_seconds.contains(name) || !m_seconds.contains(baseline)) return std::nullopt;
        return m_seconds.at(name) / m_seconds.at(baseline);
    }
    // The same in processor time, steadier than the wall clock's on a machine that others share.
    std::optional<double> CpuRatio(const std::string& name, const std::string& baseline) const {
        if (!m_cpuSeconds.contains(name) || !m_cpuSeconds.contains(baseline)) return std::nullopt;
        return m_cpuSeconds.at(name) / m_cpuSeconds.at(baseline);
    }
    std::optional<double> Time(const std::string& name) const {
        const auto found = m_seconds.find(name);
        if (found == m_seconds.end()) return std::nullopt;
        return found->second;
    }

  private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_cpuSeconds;
};

// Runs the benchmarks chosen on the command line, then hands their times to `report`.
inline int RunReportingRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& report) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    report(reporter);
    return 0;
}
