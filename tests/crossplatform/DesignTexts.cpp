// design_texts: the 25 field texts of random designs, one design a line, for comparing two builds (Linux and
// Windows) text for text. The designs come from a fixed seed through splitmix64, so every build makes the same
// ones. Usage: design_texts [COUNT]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesignCalculation.h"
#include "DesignMember.h"
#include "NumericText.h"

namespace {

std::uint64_t g_state = 20261216;

// A uniform double in [low, high) from splitmix64: the same bits on every compiler and C library.
double Uniform(double low, double high) {
    g_state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = g_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return low + (high - low) * (static_cast<double>(z >> 11) / 9007199254740992.0);
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    std::string line;
    for (long i = 0; i < count; ++i) {
        // Every input over the range engineers use.
        ScreenDesign d;
        d.m_flow = Uniform(0.01, 2);
        d.m_screenVelocity = Uniform(0.5, 1.2);
        d.m_barGap = Uniform(0.003, 0.1);
        d.m_barWidth = Uniform(0.005, 0.02);
        d.m_screenAngle = Uniform(30, 90);
        d.m_waterDepth = Uniform(0.2, 1.5);
        d.m_freeboard = Uniform(0.2, 0.5);
        d.m_channelWidth = Uniform(0.3, 2);
        d.m_expansionAngle = Uniform(10, 30);
        d.m_peakFactor = Uniform(1.2, 2.5);
        d.m_cloggingFactor = Uniform(2, 3);
        d.m_screeningsRate = Uniform(0.01, 0.1);
        d.m_shapeFactor = static_cast<float>(Uniform(0.64, 2.42));
        d.m_gravity = Uniform(9.78, 9.83);
        CalculateDesign(d);
        line.clear();
        for (DesignMember member : kMembersInRecordOrder) {
            if (!line.empty()) line += ',';
            line += ShownText(d, member);
        }
        std::puts(line.c_str());
    }
    return 0;
}
