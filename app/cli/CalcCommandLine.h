#pragma once

// The command line of veltrum-calc, read into what to do, or the first thing wrong with it.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "DesignMember.h"

enum class OutputFormat { Text, Csv, Json };

struct InputSetting {
    DesignMember member;
    std::string text;
    std::string argument;  // as given, for messages: "--set Q=abc"
};

// One input swept over evenly spaced values: --sweep V=0.6:1.0:401.
struct SweepRequest {
    DesignMember member;
    double from;
    double to;
    int points;
    std::string argument;  // as given, for messages
};

// The most values a sweep may have: a scan as fine as the tests' own.
inline constexpr int kMostSweepPoints = 100'001;

struct CalcCommandLine {
    enum class Mode { Design, Batch, Sweep, Help, Version };
    Mode mode = Mode::Design;
    std::optional<std::string> designFile;
    std::vector<InputSetting> settings;        // in the order given
    OutputFormat format = OutputFormat::Text;  // of a sweep: CSV unless --format says text
    bool formatGiven = false;                  // --format was given
    std::optional<SweepRequest> sweep;
    std::string batchInput;
    std::optional<std::string> output;   // of a batch; standard output without it
    std::optional<std::string> drawing;  // of one design: the chamber drawing, DXF or SVG by its extension
    std::optional<std::string> sheet;    // of one design: the calculation sheet, HTML or text by its extension
};

// The arguments after the program's name. An error names the argument: "--format xml: 未知的输出格式".
std::variant<CalcCommandLine, std::string> ParseCalcCommandLine(const std::vector<std::string>& arguments);

// The --help text, in Chinese and English.
std::string CalcHelpText();
