#pragma once

// The cleaning method the engineer chose, as the design file's key and as 计算书信息 and the sheet name it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "CleaningMethod.h"
#include "DesignChecks.h"
#include "SheetTitleBlock.h"

struct CleaningChoiceName {
    CleaningChoice choice;
    std::string_view key;   // "auto", in the design file
    std::string_view name;  // "自动", in 计算书信息's list
};

// In the order of 计算书信息's list, 自动 first.
inline constexpr std::array<CleaningChoiceName, 3> kCleaningChoices = {{
    {CleaningChoice::Auto, "auto", "自动"},
    {CleaningChoice::Mechanical, "mechanical", "机械清除"},
    {CleaningChoice::Manual, "manual", "人工清除"},
}};

// The choice of a key, or nothing for any other text.
std::optional<CleaningChoice> ReadCleaningChoice(std::string_view key);
const CleaningChoiceName& NameOf(CleaningChoice choice);

// What the design checks take from the title block: the screens (a text that is no count stands for its
// default) and the cleaning choice (自动 for a text that is none).
ScreenArrangement ArrangementOf(const SheetTitleBlock& titleBlock);
CheckedDesign CheckedWithTitleBlock(const ScreenDesign& design, const SheetTitleBlock& titleBlock);

// Why the title block's method is not read as typed: "清渣方式“…”不是 auto、mechanical 或 manual，按自动计";
// empty when it is read.
std::string CleaningChoiceProblem(const SheetTitleBlock& titleBlock);
