// The fields' number texts against the C library, over the same values in one run: FormatNumber(x, 15)
// against snprintf("%.15g") and ParseNumber against strtod. The values are those of this program (typed
// inputs of a few digits, computed results of full precision, from 0.001 to 1000) plus some extremes of the
// double range.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "NumericText.h"

namespace {

const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        std::mt19937_64 random(1216);
        std::uniform_real_distribution<double> magnitude(-3, 3);
        for (int i = 0; i < 2000; ++i) {
            const double computed = std::pow(10.0, magnitude(random));
            v.push_back(computed);                            // a result: 17 significant digits
            v.push_back(std::round(computed * 1000) / 1000);  // an input as typed: a few digits
        }
        for (double extreme : {DBL_MAX, DBL_MIN, 1e300, 1e-300, 4.9e-324, 1e-5, 1e15, 123456789012345.6}) {
            for (int i = 0; i < 25; ++i) v.push_back(extreme * (1 + i * 1e-3));
        }
        return v;
    }();
    return values;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (double value : Values()) {
            char text[40];
            std::snprintf(text, sizeof text, "%.15g", value);
            t.emplace_back(text);
        }
        return t;
    }();
    return texts;
}

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double>& values = Values();
    for (auto _ : state) {
        for (double value : values) benchmark::DoNotOptimize(FormatNumber(value, 15));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_Snprintf15g(benchmark::State& state) {
    const std::vector<double>& values = Values();
    for (auto _ : state) {
        for (double value : values) {
            char text[40];
            std::snprintf(text, sizeof text, "%.15g", value);
            benchmark::DoNotOptimize(std::string(text));  // the same result type as FormatNumber
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Snprintf15g);

void BM_ParseNumber(benchmark::State& state) {
    const std::vector<std::string>& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(ParseNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_Strtod(benchmark::State& state) {
    const std::vector<std::string>& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_Strtod);

}  // namespace
