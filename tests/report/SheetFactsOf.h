#pragma once

// The facts of a design as the window gives them to the sheet: every field's text, a title block, a fixed date
// and program and a picture of the drawing's usual size.

#include <string>
#include <utility>
#include <vector>

#include "CalculationSheet.h"
#include "DesignCalculation.h"
#include "NumericText.h"

inline SheetFacts FactsOf(const std::vector<std::pair<DesignMember, double>>& inputs,
                          SheetTitleBlock titleBlock = {"某污水处理厂一期工程", "粗格栅间", "张三", "李四"}) {
    SheetFacts facts;
    for (const auto& [member, value] : inputs) SetValue(facts.design, member, value);
    CalculateDesign(facts.design);
    facts.titleBlock = std::move(titleBlock);
    facts.date = "2026-12-16";
    facts.program = "Veltrum";
    facts.picture = {170, 100, "格栅间布置图（尺寸单位：mm）", ""};
    return facts;
}
