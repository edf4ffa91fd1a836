// The rounded functions for a checker in another language: each line of standard input names a function and
// its arguments as the 16 hexadecimal digits of their bits ("sin 3ff0000000000000", "pow 4000000000000000
// 3ff5555554f9b516"); each line of output gives the result's bits. At the end, standard error gives how often the
// second path, the third and the third's wider enclosures ran, one line per function ("sin 30 2 0"). Bits, not
// decimal texts, so that every C library reads and writes them alike.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "RoundedMath.h"
#include "SlowPathCounts.h"

namespace {

double FromBits(std::uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::uint64_t ToBits(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

}  // namespace

int main() {
    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        char function[8] = {};
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        const int read = std::sscanf(line, "%7s %" SCNx64 " %" SCNx64, function, &x, &y);
        if (read < 2) continue;
        const std::string name = function;
        double result = 0;
        if (name == "sin") {
            result = RoundedSin(FromBits(x));
        } else if (name == "tan") {
            result = RoundedTan(FromBits(x));
        } else if (name == "pow" && read == 3) {
            result = RoundedPow(FromBits(x), FromBits(y));
        } else {
            std::fprintf(stderr, "unknown request: %s", line);
            return 2;
        }
        std::printf("%016" PRIx64 "\n", ToBits(result));
    }
    const struct {
        const char* name;
        RoundedFunction function;
    } functions[] = {{"sin", RoundedFunction::Sin}, {"tan", RoundedFunction::Tan}, {"pow", RoundedFunction::Pow}};
    for (const auto& f : functions) {
        const SlowPathCounts counts = SlowPathsTaken(f.function);
        std::fprintf(stderr, "%s %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", f.name, counts.second, counts.third,
                     counts.wider);
    }
    return 0;
}
