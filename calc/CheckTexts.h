#pragma once

// The words of the design checks, made from a row of the table and the design only when a text is asked for:
// the finding's sentence and the parts of the sheet's row, in either language. Internal to the checks.

#include <string>
#include <string_view>

#include "CheckTable.h"
#include "Language.h"

// "quantity = value unit，rule（source）", every placeholder filled: "过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s
// （GB 50014—2021 第7.3.3条）", "Velocity through the screen V = 1.2 m/s, should be 0.6–1.0 m/s (GB 50014—2021,
// clause 7.3.3)"; for an input row, "name symbol = value unit，requirement".
std::string FindingText(const CheckRow& row, const CheckedDesign& checked, double value, Language language);

// The value as the row's text shows it, with its unit: "1.2 m/s", "20 mm", "2 台".
std::string ShownValueText(const CheckRow& row, const CheckedDesign& checked, double value, Language language);

// A text of the row with every placeholder filled; one that names nothing stays as it is.
std::string FilledText(const Phrase& pattern, const CheckRow& row, const CheckedDesign& checked,
                       Language language);

// "格栅间隙数 n 不是有限数值（由 e = 0 m 引起）": a result that is no number, and the unusable inputs it is
// formed of.
std::string NotFiniteText(DesignMember result, const ScreenDesign& design, MemberSet causes, Language language);

// The method decided, as the sheet's verdict names it: "机械清渣", "mechanical cleaning".
std::string MethodText(const CleaningDecision& cleaning, Language language);
