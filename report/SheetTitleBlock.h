#pragma once

// The title block of the calculation sheet: 工程名称, 构筑物名称, 计算 and 校核, and how many screens of this
// design the works has (工作台数 and 备用台数), as the engineer types them into 计算书信息 and the design file
// keeps them: as texts, so that a file's text that is no count is kept as it is (ScreenCount reads them).

#include <string>

struct SheetTitleBlock {
    std::string project;
    std::string structure;
    std::string calculatedBy;
    std::string checkedBy;
    std::string workingScreens = "1";
    std::string standbyScreens = "0";
    bool operator==(const SheetTitleBlock&) const = default;
};
