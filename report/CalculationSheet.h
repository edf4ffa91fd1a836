#pragma once

// 格栅设计计算书: the calculation sheet of a calculated design, laid out as design institutes write it — the
// title block, 一、设计依据, 二、设计参数, 三、设计计算 (one numbered step per result, each with its formula in
// symbols, the same with the values put in and the result, then the cleaning method and the number of
// screens), 四、校核 (every design criterion that applies, with its verdict), 五、计算结果汇总, 六、结论 (the
// method, the key dimensions, the checks not met, the screens) and the drawing of the chamber. Every line with
// values put in recomputes by hand from the values it prints.

#include <array>
#include <string>

#include "DesignMember.h"
#include "ScreenDesign.h"
#include "SheetDocument.h"
#include "SheetTitleBlock.h"

struct SheetFacts {
    // Calculated. Its members appear as the window's fields show them (ShownText): the inputs in the
    // parameters' table and the formulas, the results in the summary.
    ScreenDesign design;
    SheetTitleBlock titleBlock;
    std::string date;      // YYYY-MM-DD
    std::string program;   // "Veltrum 1.0.0.1"
    SheetPicture picture;  // the drawing's size on the page and its caption, or why there is none
};

SheetDocument BuildCalculationSheet(const SheetFacts& facts);

// A result as the steps give it for reading: rounded to `decimals`, trailing zeros dropped, locale-free; what
// is not finite as the window shows it ("1.#INF").
std::string StepNumber(double value, int decimals);

// A result that a later step carries on: four significant digits and at least `leastDecimals` decimals,
// trailing zeros kept to show the precision (0.03434, 0.1030, 25.85; 1.2096 with four decimals), or the value
// itself when it is exactly that short (0.7); what is not finite as StepNumber gives it.
std::string CarriedNumber(double value, int leastDecimals);
