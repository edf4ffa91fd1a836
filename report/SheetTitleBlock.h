#pragma once

// The title block of the calculation sheet as the engineer types it into 计算书信息 and the design file keeps
// it: 工程名称, 构筑物名称, 计算 and 校核, how many screens of this design the works has (工作台数 and 备用台数)
// and how the screens are cleaned (清渣方式). All as texts, so that a file's text that is no count or no
// method is kept as it is (ScreenCountField and CleaningChoiceText read them).

#include <array>
#include <string>
#include <string_view>

struct SheetTitleBlock {
    std::string project = {};
    std::string structure = {};
    std::string calculatedBy = {};
    std::string checkedBy = {};
    std::string workingScreens = "1";
    std::string standbyScreens = "0";
    std::string cleaningMethod = "auto";  // "auto", "mechanical" or "manual"
    bool operator==(const SheetTitleBlock&) const = default;
};

// One field of the title block: its key in the design file's "sheet" block and the member that holds it.
struct TitleBlockField {
    std::string_view key;
    std::string SheetTitleBlock::*text;
};

// Every field, in the order the design file lists them.
inline constexpr std::array<TitleBlockField, 7> kTitleBlockFields = {{
    {"project", &SheetTitleBlock::project},
    {"structure", &SheetTitleBlock::structure},
    {"calculated_by", &SheetTitleBlock::calculatedBy},
    {"checked_by", &SheetTitleBlock::checkedBy},
    {"working_screens", &SheetTitleBlock::workingScreens},
    {"standby_screens", &SheetTitleBlock::standbyScreens},
    {"cleaning_method", &SheetTitleBlock::cleaningMethod},
}};
