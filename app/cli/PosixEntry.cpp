// veltrum-calc's entry point on Linux: the arguments are the system's bytes, UTF-8, and so is what it writes.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CalcMain.h"
#include "StandardOutput.h"

bool CloseStandardOutput() {
    std::cout.flush();
    const bool written = static_cast<bool>(std::cout);
    const bool closed = std::fclose(stdout) == 0;
    return written && closed;
}

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return RunCalculator(std::vector<std::string>(argv + 1, argv + argc));
}
