// Start-up time and peak memory of two programs, in one run: each program is started, the time until the X
// server maps its window (found by its caption) is taken, its peak resident memory is read, and it is ended.
// The two alternate, so that the machine's drift hits both alike. Prints the medians and their ratios.
//
// Usage: startup_probe RUNS PROGRAM CAPTION BASELINE_PROGRAM BASELINE_CAPTION
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

std::string WindowName(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return name;
}

long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::optional<Sample> Measure(const char* program, const std::string& caption) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<Sample> sample;
    while (!sample) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        if (WindowName(display, event.xmap.window) != caption) continue;
        const auto shown = std::chrono::steady_clock::now();
        sample =
            Sample{std::chrono::duration<double, std::milli>(shown - start).count(), PeakResidentKilobytes(pid)};
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: startup_probe RUNS PROGRAM CAPTION BASELINE_PROGRAM BASELINE_CAPTION\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times[2], memory[2];
    for (int run = 0; run < runs + 1; ++run) {
        for (int which = 0; which < 2; ++which) {
            const std::optional<Sample> sample = Measure(argv[2 + 2 * which], argv[3 + 2 * which]);
            if (!sample) {
                std::fputs("cannot open the display\n", stderr);
                return 1;
            }
            if (run == 0) continue;  // a first, warm-up run fills the file caches for both
            times[which].push_back(sample->milliseconds);
            memory[which].push_back(double(sample->peakKilobytes));
        }
    }
    const double time = Median(times[0]), baselineTime = Median(times[1]);
    const double peak = Median(memory[0]), baselinePeak = Median(memory[1]);
    std::printf("start-up until the window is mapped, median of %d runs\n", runs);
    std::printf("  %-40s %8.1f ms   peak memory %8.0f kB\n", argv[2], time, peak);
    std::printf("  %-40s %8.1f ms   peak memory %8.0f kB\n", argv[4], baselineTime, baselinePeak);
    std::printf("  ratio: start-up %.2f, peak memory %.2f\n", time / baselineTime, peak / baselinePeak);
    return 0;
}
