#include "SlowPathCounts.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t>& CounterOf(RoundedFunction function, SlowPath path) {
    static std::atomic<std::uint64_t> counters[3][3];
    return counters[static_cast<int>(function)][static_cast<int>(path)];
}

}  // namespace

void CountSlowPath(RoundedFunction function, SlowPath path) {
    CounterOf(function, path).fetch_add(1, std::memory_order_relaxed);
}

SlowPathCounts SlowPathsTaken(RoundedFunction function) {
    const auto load = [function](SlowPath path) {
        return CounterOf(function, path).load(std::memory_order_relaxed);
    };
    return {load(SlowPath::Second), load(SlowPath::Third), load(SlowPath::Wider)};
}
