#pragma once

#include <cstdint>

// How often the rounded functions left their fast path, since the start, for each function: the second path (in
// double-double arithmetic), the third (an enclosure of 128 bits) and, of the third's calls, those that needed a
// wider one. Counted only on the slow paths, so that the fast path pays nothing for it.
enum class RoundedFunction { Sin, Tan, Pow };
enum class SlowPath { Second, Third, Wider };

void CountSlowPath(RoundedFunction function, SlowPath path);

struct SlowPathCounts {
    std::uint64_t second = 0;
    std::uint64_t third = 0;
    std::uint64_t wider = 0;
};
SlowPathCounts SlowPathsTaken(RoundedFunction function);
