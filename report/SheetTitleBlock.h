#pragma once

// The title block of the calculation sheet: 工程名称, 构筑物名称, 计算 and 校核, as the engineer types them
// into 计算书信息 and the design file keeps them.

#include <string>

struct SheetTitleBlock {
    std::string project;
    std::string structure;
    std::string calculatedBy;
    std::string checkedBy;
    bool operator==(const SheetTitleBlock&) const = default;
};
