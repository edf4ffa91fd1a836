#pragma once

// How many screens of the design the works has, read from the title block's texts (工作台数 and 备用台数).

#include <optional>
#include <string>
#include <string_view>

#include "ScreenCount.h"
#include "SheetTitleBlock.h"

// One count of the title block: its name, the texts it is read from, its range and its default.
struct ScreenCountField {
    std::string SheetTitleBlock::*text;
    std::string_view name;  // "工作台数"
    int least;
    int most;
    int ScreenCount::*count;
};

// 工作台数 1—99 and 备用台数 0—99.
const ScreenCountField& WorkingScreensField();
const ScreenCountField& StandbyScreensField();

// A count's text as a whole number in its range: decimal digits, blanks around them allowed; nothing otherwise.
std::optional<int> ReadCount(const ScreenCountField& field, std::string_view text);

// What is wrong with a count's text, as a message: "工作台数应为 1—99 的整数。"
std::string CountProblem(const ScreenCountField& field);

struct ScreenCountReading {
    ScreenCount count;    // a text that is no count stands for its default
    std::string problem;  // empty, or which text was no count and what was taken instead
};

ScreenCountReading ReadScreenCount(const SheetTitleBlock& titleBlock);
