// startup-bench.exe: the time from starting a Win32 program to its window being up and waiting for input, for
// a program against a baseline, alternately, so that both meet the same machine and the same Wine.
//
//   startup-bench RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION
//
// A start is over when WaitForInputIdle returns (the program's message loop has found its queue empty) and a
// visible window with the caption exists; the program is then closed. Prints the median of each, in
// milliseconds, and their ratio.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

double Now() {
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Milliseconds to a mapped, idle window; a negative value when the program did not get there in 30 s.
double StartOnce(const std::wstring& program, const std::wstring& caption) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    WaitForInputIdle(process.hProcess, 30000);
    HWND window = nullptr;
    while ((window = FindWindowW(nullptr, caption.c_str())) == nullptr || !IsWindowVisible(window)) {
        if (Now() - start > 30000) break;
        Sleep(1);
    }
    const double elapsed = Now() - start;
    if (window != nullptr) PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window != nullptr ? elapsed : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 6) {
        std::fputs("usage: startup-bench RUNS PROGRAM CAPTION BASELINE BASELINE_CAPTION\n", stderr);
        return 1;
    }
    const int runs = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    std::vector<double> program;
    std::vector<double> baseline;
    StartOnce(argv[2], argv[3]);  // once each to warm the file cache and Wine's own start
    StartOnce(argv[4], argv[5]);
    for (int i = 0; i < runs; ++i) {
        const double a = StartOnce(argv[2], argv[3]);
        const double b = StartOnce(argv[4], argv[5]);
        if (a < 0 || b < 0) {
            std::fputs("a program did not show its window\n", stderr);
            return 1;
        }
        program.push_back(a);
        baseline.push_back(b);
    }
    const double p = Median(program);
    const double q = Median(baseline);
    std::printf("start-up to an idle window, median of %d: program %.1f ms, baseline %.1f ms, ratio %.3f\n", runs,
                p, q, p / q);
    return 0;
}
