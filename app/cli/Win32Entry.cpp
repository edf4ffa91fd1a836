// veltrum-calc's entry point on Windows: the arguments come in UTF-16 and go to the calculator in UTF-8; its
// standard output and error go to a console as its text, to a file or a pipe as UTF-8.
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "CalcMain.h"
#include "StandardOutput.h"
#include "Win32StandardStream.h"
#include "Win32Utf16.h"

namespace {

Win32StandardStream* g_output = nullptr;

}  // namespace

bool CloseStandardOutput() {
    std::cout.flush();
    return static_cast<bool>(std::cout) && g_output->Written();
}

int wmain(int argc, wchar_t** argv) {
    Win32StandardStream output(GetStdHandle(STD_OUTPUT_HANDLE));
    Win32StandardStream errors(GetStdHandle(STD_ERROR_HANDLE));
    std::streambuf* const outputBefore = std::cout.rdbuf(&output);
    std::streambuf* const errorsBefore = std::cerr.rdbuf(&errors);
    g_output = &output;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
    const int status = RunCalculator(arguments);
    // The streams are the system's again before these buffers go.
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(outputBefore);
    std::cerr.rdbuf(errorsBefore);
    return status;
}
